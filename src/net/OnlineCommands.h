#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vakora::net {

// Exit statuses of --host and --join besides 0 (a finished game).
enum OnlineExit {
    GameCutShort = 1,  // the other side left, or the game broke off
    BadArguments = 2,  // also an unreadable password file or a bad invitation
    NoConnection = 3,  // server unreachable, wrong password, no TLS
    NoSeat = 4,        // the host refused: full, started, wrong code or version
};

// vakora-straatrijk --host ADDRESS --password-file F --policies P1,P2[,P3,P4]
//                   [--seed S] [--format text|json] [--server HOST[:PORT]]
//                   [--answer-deadline SEC] [--turn-deadline SEC]
//                   [--lobby-deadline SEC] [FOLDER]
// args are the words after --host. Seats are dealt the policies as
// --simulate deals them to its first game; "remote" seats go to joiners.
// The first line on out is the invitation; the report follows at the end.
int RunHostCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// vakora-straatrijk --join ADDRESS --password-file F [--policy P]
//                   [--server HOST[:PORT]] INVITATION
// Plays the seat the host gives with policy P (default computer).
int RunJoinCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vakora::net
