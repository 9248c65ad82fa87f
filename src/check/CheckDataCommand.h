#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vakora {

// vakora-straatrijk --check-data [FOLDER]
// args are the words after --check-data; FOLDER defaults to the game's data
// folder (DataFolder). Lists on out, one line each, what in the data files the game would
// silently replace by a default or stop on: "file:line: problem", or
// "file: problem" for one without a line (a missing file or key); and as
// "file:line: warning: problem" what it reads as written but may mislead.
// Prints nothing when the data is clean. Writes no file.
// Returns 0 when clean, 1 when anything was found (warnings too), 2 for bad
// arguments or a folder that cannot be read, with a one-line message on err.
int RunCheckDataCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vakora
