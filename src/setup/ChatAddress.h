#pragma once

#include <string_view>

namespace vakora {

// A name and a domain around one '@', without a resource: what a chat
// server takes as a login.
bool IsChatAddress(std::string_view address);

} // namespace vakora
