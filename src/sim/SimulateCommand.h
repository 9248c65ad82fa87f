#pragma once

#include "Simulation.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vakora {

// vakora-straatrijk --simulate N [--players K] [--seed S] [--policies P1,P2[,P3,P4]]
//                   [--format text|json] [FOLDER]
// args are the words after --simulate. N games (1..1000000), K players
// (2..4, default 4, or as many as policies are named), seed S
// (0..4294967295, default 1), the computer player of each seat (default
// basis everywhere), the report as text (default) or one JSON object, data
// files from FOLDER (default: the game's data folder, see DataFolder).
// Returns 0 with the report on out; 1 when an invariant broke, described on
// err; 2 for bad arguments or data that cannot be read, with a one-line
// message on err. progressBar draws a bar on err while the games run and
// clears it at the end.
int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       bool progressBar);

// The board data of folder (empty: the game's own), or nothing after a
// line on err that says why.
std::optional<BoardData> LoadDataFolder(const std::string& folder, std::ostream& err);

// The same once the arguments are read; tests pass a step hook this way.
enum class ReportFormat { Text, Json };
int RunSimulation(const SimulationOptions& options, const std::string& folder, std::ostream& out,
                  std::ostream& err, bool progressBar, ReportFormat format = ReportFormat::Text);

} // namespace vakora
