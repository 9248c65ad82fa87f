#pragma once

#include "Places.h"
#include "View.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vakora {

// The board's texts, captions and button states, made from the facts the
// rules show: every board (the window, the tests' fake, a joiner's) reads
// them here, so that they all say the same.

// A dialog's three lines and caption.
struct DialogText {
    DialogId dialog = DialogId::Notice;
    std::array<std::string, 3> lines;
    std::string caption;

    friend bool operator==(const DialogText&, const DialogText&) = default;
};

// The dialog of a message kind filled with three lines and its caption;
// none for an unknown kind.
std::optional<DialogText> MessageText(Message kind, std::string_view line1, std::string_view line2,
                                      std::string_view line3);

// The message kind a notice keeps in the game's state; none for the doubles,
// which fill the notice dialog without one.
std::optional<Message> MessageOf(NoticeKind kind);
// winner: the winner's name as the board shows it (PlayerName).
DialogText NoticeText(const Notice& notice, std::string_view winner);
// The same into text's own strings, which keep their room.
void WriteNoticeText(DialogText& text, const Notice& notice, std::string_view winner);

Message MessageOf(QuestionTopic topic);
DialogId DialogOf(QuestionTopic topic);
DialogText QuestionText(const QuestionFacts& question);
void WriteQuestionText(DialogText& text, const QuestionFacts& question);
// The small line under a question's lines that names its street and what a
// house costs and a mortgage brings ("Lijnbaan: huis 1000 euro, hypotheek
// 900 euro."), or what lifting the mortgage costs; empty for a question
// that names its street and price already, or none.
std::string QuestionNote(const QuestionFacts& question, std::string_view street, const StreetInfoRecord& info);
// The same under a notice: the street and the price that was too high.
std::string NoticeNote(const Notice& notice, std::string_view street, const StreetInfoRecord& info);

// The dialog's button that stands for yes: "&Jaa." or "Huis &kopen". It is
// disabled for a showing whose question does not accept yes.
constexpr int YesButton = 1;
// Whether the question's yes button is enabled for its showing.
constexpr bool YesEnabled(const QuestionFacts& question)
{
    return question.mayYes || question.topic == QuestionTopic::BuyStreet || question.topic == QuestionTopic::LeaveJail;
}

// The money field: the amount, or "eruit" for a player who is out; the
// field's note then holds the money ("Nog 500 euro"), else it is empty.
std::string MoneyFieldText(std::int32_t money, bool inGame);
std::string MoneyFieldNote(std::int32_t money, bool inGame);
void WriteMoneyField(std::string& text, std::string& note, std::int32_t money, bool inGame);

// "Speler 2 aan de beurt.", or with the player's own name.
std::string TurnBannerText(int seat, std::string_view name);
void WriteTurnBanner(std::string& out, int seat, std::string_view name);
// shownName as PlayerName gives it.
std::string WinnerBannerText(std::string_view shownName);
// The banner in seat's three shades.
BannerColours BannerColoursOf(int seat);
inline BannerColours SeatBannerColours(const GameState& state, int seat)
{
    return {state.ColorTable[ShadeIndex(seat, Shade::Dark)], state.ColorTable[ShadeIndex(seat, Shade::Medium)],
            state.ColorTable[ShadeIndex(seat, Shade::Light)]};
}

// A square's colour for its owner value; none for an unowned corner, which
// keeps a colour of its own.
std::optional<Colour> SquareColour(int square, std::int32_t owner);

// The turn buttons in a phase.
struct TurnButtons {
    bool dice = false;
    bool next = false;
    NextButtonState nextState = NextButtonState::Next;
};
constexpr TurnButtons TurnButtonsFor(TurnPhase phase)
{
    return {DicePressable(phase), NextPressable(phase), NextButtonFor(phase)};
}
// The Next button's caption and tip.
std::string_view NextCaption(NextButtonState state);
std::string_view NextToolTip(NextButtonState state);

// A pawn's spot in its square's panel.
inline Spot PawnSpotOf(int player, const PawnPlace& place) { return PawnPixels(place, player); }

} // namespace vakora
