#pragma once

#include <string>

namespace vakora::testing {

// The folder this test process was given as its own, holding HOME and the
// XDG folders (set before main); removed when the process ends.
std::string TestHomeRoot();

} // namespace vakora::testing
