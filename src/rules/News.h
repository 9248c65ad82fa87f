#pragma once

#include "View.h"

#include <string>
#include <string_view>

namespace vakora {

// What a player at another computer reads of the others' turns: the
// board's news, in the third person and with the players' names, where a
// player of their own turn sees a dialog.

// "Anna betaalt 120 euro huur aan Bram voor Molensteeg."; name is the
// notice's player's, owner the street's owner's.
std::string NoticeNewsText(const Notice& notice, std::string_view name, std::string_view owner);
// "Anna koopt Molensteeg." for a question decided, or still open when asked.
std::string DecidedNewsText(const QuestionFacts& question, ModalResult answer, std::string_view name);
std::string AskedNewsText(const QuestionFacts& question, std::string_view name);
// Who plays a seat of a game across computers now.
std::string SeatNewsText(std::string_view name, bool computer);
// The player's own question closed, as the host waited no longer.
constexpr std::string_view ExpiredText = "De tijd om te antwoorden is om.";

} // namespace vakora
