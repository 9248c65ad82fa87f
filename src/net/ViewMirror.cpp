/*
 * Carries the host's view calls to the joiners' boards as a name and a list of strings. ViewMirror
 * runs each call on the host's own view and hands it to the sink; MirroredBoard::Apply checks the
 * strings and repeats the call on the joiner's view. The two halves share the word tables but
 * otherwise agree only by convention on names, argument count and argument order, so a changed
 * Send needs the matching branch in Apply changed with it. Picture handles differ between the
 * boards, and Apply translates the host's into its own.
 */
#include "ViewMirror.h"

#include "Dice.h"
#include "WireText.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace vakora::net {

namespace {
// std::to_string writes just the form ParseDecimal takes back: a minus sign where needed, no plus
// and no leading zeros.
std::string Int(std::int64_t n) { return std::to_string(n); }
std::string Flag(bool b) { return b ? "1" : "0"; }

// Both bounds are allowed. The range is checked while the value still has 64 bits, so Apply can
// narrow it to int afterwards without changing it.
std::optional<std::int64_t> Number(const std::string& text, std::int64_t low, std::int64_t high)
{
    const auto value = wire::ParseDecimal(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

constexpr std::int64_t MaxColour = 0xFFFFFF;
// Places inside a square's panel: a panel is at most 80 px across.
constexpr std::int64_t MaxSpot = 200;
// Handles are accepted from 1 up to this; 0 is what AddPicture returns when it fails.
constexpr std::int64_t MaxHandle = INT32_MAX;
// Used as the range from -AnyAmount to AnyAmount, which leaves out just the lowest 64-bit value,
// the one that cannot be negated.
constexpr std::int64_t AnyAmount = std::numeric_limits<std::int64_t>::max();

// The wire's words for the reasons of payments and the kinds of events,
// in the order of their enums.
constexpr std::array<std::string_view, 14> PaymentWords{
    "passingstart", "landingonstart", "incometax", "extratax", "freeparking", "jailfee",      "street",
    "house",        "hotel",          "mortgage",  "repayment", "rent",       "lastmoney", "writtenoffdebt"};
// A reason inserted before WrittenOffDebt without its word stops the build. The order is not
// checked, and a wrong order would send one reason under another's word.
static_assert(PaymentWords.size() == static_cast<std::size_t>(PaymentFor::WrittenOffDebt) + 1);
constexpr std::array<std::string_view, 9> EventWords{"newgame",       "throw",      "jailthrow",
                                                     "thirddouble",   "gotojail",   "freedbydouble",
                                                     "timeserved",    "bankrupt",   "winner"};
static_assert(EventWords.size() == static_cast<std::size_t>(GameEventKind::Winner) + 1);

// The enum's value is the index: 6 in PaymentWords gives "street". A value past the table makes
// at() throw std::out_of_range.
template <typename Enum, std::size_t N>
std::string WordOf(const std::array<std::string_view, N>& words, Enum value)
{
    return std::string(words.at(static_cast<std::size_t>(value)));
}

// The reverse of WordOf: the index of the exact, case-sensitive match becomes the enum value, so
// "gotojail" in EventWords gives 4. Enum appears only in the return type, so callers have to name
// it.
template <typename Enum, std::size_t N>
std::optional<Enum> FromWord(const std::array<std::string_view, N>& words, const std::string& word)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i] == word)
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

// The Next button's states as the wire spells them, in the enum's order.
constexpr std::array<std::string_view, 3> NextStateWords{"next", "start", "newgame"};
static_assert(NextStateWords.size() == static_cast<std::size_t>(NextButtonState::NewGame) + 1);
} // namespace

// As in most methods here, the host's own view goes first, so a call that throws there is not
// sent. The arguments stand in the order in which Apply reads them by index.
void ViewMirror::SetSquareColour(int square, Colour colour)
{
    inner_.SetSquareColour(square, colour);
    Send("SetSquareColour", {Int(square), Int(colour)});
}

// The caption is copied into a string because the call owns its arguments and may outlive the
// caller's text.
void ViewMirror::SetSquareCaption(int square, std::string_view caption)
{
    inner_.SetSquareCaption(square, caption);
    Send("SetSquareCaption", {Int(square), std::string(caption)});
}

// Left and top are sent unchecked, but Apply refuses a place more than MaxSpot either side of 0. A
// pawn put at 201 would move on the host's board and not on the joiners'.
void ViewMirror::PutPawn(int player, int square, int left, int top)
{
    inner_.PutPawn(player, square, left, top);
    Send("PutPawn", {Int(player), Int(square), Int(left), Int(top)});
}

void ViewMirror::SetPawnLeft(int player, int left)
{
    inner_.SetPawnLeft(player, left);
    Send("SetPawnLeft", {Int(player), Int(left)});
}

void ViewMirror::ShowPawn(int player, bool visible)
{
    inner_.ShowPawn(player, visible);
    Send("ShowPawn", {Int(player), Flag(visible)});
}

// The text goes to the sink as it is. Spaces and line breaks are escaped by EncodeCall when a call
// is written out as one line.
void ViewMirror::SetMoneyText(int player, std::string_view text)
{
    inner_.SetMoneyText(player, text);
    Send("SetMoneyText", {Int(player), std::string(text)});
}

void ViewMirror::ShowMoneyField(int player, bool visible)
{
    inner_.ShowMoneyField(player, visible);
    Send("ShowMoneyField", {Int(player), Flag(visible)});
}

void ViewMirror::ShowMoneyNote(int player, std::string_view note)
{
    inner_.ShowMoneyNote(player, note);
    Send("ShowMoneyNote", {Int(player), std::string(note)});
}

void ViewMirror::SetPlayerName(int player, std::string_view name)
{
    inner_.SetPlayerName(player, name);
    Send("SetPlayerName", {Int(player), std::string(name)});
}

// The two words are spelled out here and again in Apply, which refuses others, so a third button
// needs both places changed.
void ViewMirror::EnableButton(TurnButton button, bool enabled)
{
    inner_.EnableButton(button, enabled);
    Send("EnableButton", {button == TurnButton::Dice ? "dice" : "next", Flag(enabled)});
}

void ViewMirror::SetNextState(NextButtonState state)
{
    inner_.SetNextState(state);
    Send("SetNextState", {WordOf(NextStateWords, state)});
}

void ViewMirror::SetDiceTimer(bool running)
{
    inner_.SetDiceTimer(running);
    Send("SetDiceTimer", {Flag(running)});
}

void ViewMirror::ShowDice(int die1, int die2)
{
    inner_.ShowDice(die1, die2);
    Send("ShowDice", {Int(die1), Int(die2)});
}

// The three colours are flattened into arguments of their own, dark, medium, light, and put
// together again in that order by Apply.
void ViewMirror::ShowBanner(std::string_view text, const BannerColours& colours)
{
    inner_.ShowBanner(text, colours);
    Send("ShowBanner", {std::string(text), Int(colours.dark), Int(colours.medium), Int(colours.light)});
}

namespace {
// With no default in the switch a compiler can warn when a DialogId is added. Until it has a case
// of its own, it would travel as "notice".
std::string DialogName(DialogId dialog)
{
    switch (dialog) {
    case DialogId::Question:
        return "question";
    case DialogId::Street:
        return "street";
    case DialogId::Notice:
        break;
    }
    return "notice";
}

// Unlike DialogName this has no catch-all: an unknown name gives nothing, and Apply refuses the
// call.
std::optional<DialogId> DialogFrom(const std::string& name)
{
    if (name == "question")
        return DialogId::Question;
    if (name == "street")
        return DialogId::Street;
    if (name == "notice")
        return DialogId::Notice;
    return std::nullopt;
}
} // namespace

// Empty lines are sent as empty arguments rather than left out, since Apply takes this call only
// with exactly five.
void ViewMirror::FillDialog(DialogId dialog, std::string_view line1, std::string_view line2,
                            std::string_view line3, std::string_view caption)
{
    inner_.FillDialog(dialog, line1, line2, line3, caption);
    Send("FillDialog", {DialogName(dialog), std::string(line1), std::string(line2), std::string(line3), std::string(caption)});
}

void ViewMirror::SetDialogLine(DialogId dialog, int line, std::string_view text)
{
    inner_.SetDialogLine(dialog, line, text);
    Send("SetDialogLine", {DialogName(dialog), Int(line), std::string(text)});
}

void ViewMirror::EnableDialogButton(DialogId dialog, int button, bool enabled)
{
    inner_.EnableDialogButton(dialog, button, enabled);
    Send("EnableDialogButton", {DialogName(dialog), Int(button), Flag(enabled)});
}

// The answer goes back to the caller and is not sent. Joiners do not need it, because Apply
// repeats a ShowModal as a dialog answered with Ok.
ModalResult ViewMirror::ShowModal(DialogId dialog)
{
    // Sent first: the joiners see the dialog while the host's is open.
    Send("ShowModal", {DialogName(dialog)});
    return inner_.ShowModal(dialog);
}

// Sent before the host's view runs, as in ShowModal, so the sink has the call however long the
// host's board takes. The answer travels as the enum's number.
void ViewMirror::ShowAnswer(DialogId dialog, ModalResult answer)
{
    Send("ShowAnswer", {DialogName(dialog), Int(static_cast<int>(answer))});
    inner_.ShowAnswer(dialog, answer);
}

// The host's view has to run first, since its handle is part of the message. A failed picture is
// not sent, and its error text stays with the host.
PictureHandle ViewMirror::AddPicture(int square, Building building, int left, int top, std::string& error)
{
    const PictureHandle handle = inner_.AddPicture(square, building, left, top, error);
    if (handle != 0)
        Send("AddPicture", {Int(square), building == Building::Hotel ? "hotel" : "house", Int(left), Int(top),
                            Int(handle)});
    return handle;
}

// The handle sent is the host's. If the host's picture 7 is picture 3 on a joiner's board, Apply
// finds 3 under 7 and frees that.
void ViewMirror::FreePicture(PictureHandle picture)
{
    inner_.FreePicture(picture);
    Send("FreePicture", {Int(picture)});
}

void ViewMirror::ShowError(std::string_view text)
{
    inner_.ShowError(text);
    Send("ShowError", {std::string(text)});
}

void ViewMirror::MoneyMoved(const Payment& payment)
{
    inner_.MoneyMoved(payment);
    Send("MoneyMoved", {WordOf(PaymentWords, payment.reason), Int(payment.from), Int(payment.to),
                        Int(payment.amount), Int(payment.square)});
}

// All seven fields are sent whatever the kind, and Apply checks each. A field the event has no use
// for must therefore still be in range, for which 0 will do, or the joiners refuse the whole
// event.
void ViewMirror::Happened(const GameEvent& event)
{
    inner_.Happened(event);
    Send("Happened", {WordOf(EventWords, event.kind), Int(event.player), Int(event.die1), Int(event.die2),
                      Int(event.other), Int(event.amount), Int(event.square)});
}

// Name and argument count are matched together, so a known name with the wrong count ends in the
// last branch and is refused. Each branch reads and checks its arguments before it touches the
// view, so a refused call leaves no half-made change. Keep that order in new branches.
bool MirroredBoard::Apply(const ViewCall& call)
{
    const auto& a = call.args;
    const auto count = [&](std::size_t n) { return a.size() == n; };
    // These readers use at(), which throws on a missing argument, so they may run only after
    // count() has matched.
    const auto square = [&](std::size_t i) { return Number(a.at(i), 1, SquareCount); };
    const auto player = [&](std::size_t i) { return Number(a.at(i), 1, MaxPlayers); };
    const auto spot = [&](std::size_t i) { return Number(a.at(i), -MaxSpot, MaxSpot); };
    const auto colour = [&](std::size_t i) { return Number(a.at(i), 0, MaxColour); };
    const auto flag = [&](std::size_t i) { return Number(a.at(i), 0, 1); };
    const auto& n = call.name;

    // With "1" and "255" this colours square 1. "01" is refused for its leading zero, and the
    // colour "16777216" as one above MaxColour.
    if (n == "SetSquareColour" && count(2)) {
        const auto s = square(0);
        const auto c = colour(1);
        if (!s || !c)
            return false;
        view_.SetSquareColour(int(*s), Colour(*c));
    } else if (n == "SetSquareCaption" && count(2)) {
        const auto s = square(0);
        if (!s)
            return false;
        view_.SetSquareCaption(int(*s), a[1]);
    } else if (n == "PutPawn" && count(4)) {
        const auto p = player(0);
        const auto s = square(1);
        const auto l = spot(2);
        const auto t = spot(3);
        if (!p || !s || !l || !t)
            return false;
        view_.PutPawn(int(*p), int(*s), int(*l), int(*t));
    } else if (n == "SetPawnLeft" && count(2)) {
        const auto p = player(0);
        const auto l = spot(1);
        if (!p || !l)
            return false;
        view_.SetPawnLeft(int(*p), int(*l));
    } else if ((n == "ShowPawn" || n == "ShowMoneyField") && count(2)) {
        const auto p = player(0);
        const auto f = flag(1);
        if (!p || !f)
            return false;
        if (n == "ShowPawn")
            view_.ShowPawn(int(*p), *f == 1);
        else
            view_.ShowMoneyField(int(*p), *f == 1);
    } else if ((n == "SetMoneyText" || n == "SetPlayerName" || n == "ShowMoneyNote") && count(2)) {
        const auto p = player(0);
        if (!p)
            return false;
        if (n == "SetMoneyText")
            view_.SetMoneyText(int(*p), a[1]);
        else if (n == "ShowMoneyNote")
            view_.ShowMoneyNote(int(*p), a[1]);
        else
            view_.SetPlayerName(int(*p), a[1]);
    } else if (n == "EnableButton" && count(2)) {
        const auto f = flag(1);
        // The word is checked here because the choice below would take anything but "dice" for the
        // Next button.
        if (!f || (a[0] != "dice" && a[0] != "next"))
            return false;
        view_.EnableButton(a[0] == "dice" ? TurnButton::Dice : TurnButton::Next, *f == 1);
    } else if (n == "SetNextState" && count(1)) {
        const auto state = FromWord<NextButtonState>(NextStateWords, a[0]);
        if (!state)
            return false;
        view_.SetNextState(*state);
    } else if (n == "SetDiceTimer" && count(1)) {
        const auto f = flag(0);
        if (!f)
            return false;
        view_.SetDiceTimer(*f == 1);
    } else if (n == "ShowDice" && count(2)) {
        // 0 is the face of dice not yet thrown.
        const auto d1 = Number(a[0], 0, DieFaces);
        const auto d2 = Number(a[1], 0, DieFaces);
        if (!d1 || !d2)
            return false;
        view_.ShowDice(int(*d1), int(*d2));
    } else if (n == "ShowBanner" && count(4)) {
        const auto dark = colour(1);
        const auto medium = colour(2);
        const auto light = colour(3);
        if (!dark || !medium || !light)
            return false;
        view_.ShowBanner(a[0], {Colour(*dark), Colour(*medium), Colour(*light)});
    } else if (n == "FillDialog" && count(5)) {
        const auto d = DialogFrom(a[0]);
        if (!d)
            return false;
        view_.FillDialog(*d, a[1], a[2], a[3], a[4]);
    } else if (n == "SetDialogLine" && count(3)) {
        const auto d = DialogFrom(a[0]);
        const auto line = Number(a[1], 1, 3);
        if (!d || !line)
            return false;
        view_.SetDialogLine(*d, int(*line), a[2]);
    } else if (n == "EnableDialogButton" && count(3)) {
        const auto d = DialogFrom(a[0]);
        const auto button = Number(a[1], 1, 3);
        const auto f = flag(2);
        if (!d || !button || !f)
            return false;
        view_.EnableDialogButton(*d, int(*button), *f == 1);
    } else if (n == "ShowModal" && count(1)) {
        const auto d = DialogFrom(a[0]);
        if (!d)
            return false;
        // A notice of the host's: the joiner's board shows it and closes it
        // by itself; questions to this seat come as asks instead.
        view_.ShowAnswer(*d, ModalResult::Ok);
    } else if (n == "ShowAnswer" && count(2)) {
        const auto d = DialogFrom(a[0]);
        // The bound keeps the cast below from making a ModalResult beyond No.
        const auto r = Number(a[1], 0, static_cast<int>(ModalResult::No));
        if (!d || !r)
            return false;
        view_.ShowAnswer(*d, static_cast<ModalResult>(*r));
    } else if (n == "AddPicture" && count(5)) {
        const auto s = square(0);
        const auto l = spot(2);
        const auto t = spot(3);
        const auto h = Number(a[4], 1, MaxHandle);
        if (!s || !l || !t || !h || (a[1] != "house" && a[1] != "hotel"))
            return false;
        std::string error;
        const PictureHandle mine = view_.AddPicture(int(*s), a[1] == "hotel" ? Building::Hotel : Building::House,
                                                    int(*l), int(*t), error);
        // When this board could not add the picture, the call still counts as applied. No handle
        // is kept, so the host's later FreePicture finds nothing to free.
        if (mine != 0)
            pictures_[PictureHandle(*h)] = mine;
    } else if (n == "FreePicture" && count(1)) {
        const auto h = Number(a[0], 1, MaxHandle);
        if (!h)
            return false;
        const auto it = pictures_.find(PictureHandle(*h));
        // An unknown handle is no error: its picture may have failed here or been forgotten with
        // an earlier board. Erasing the entry keeps a repeated call from freeing the same picture
        // twice.
        if (it != pictures_.end()) {
            view_.FreePicture(it->second);
            pictures_.erase(it);
        }
    } else if (n == "ShowError" && count(1)) {
        view_.ShowError(a[0]);
    } else if (n == "MoneyMoved" && count(5)) {
        const auto reason = FromWord<PaymentFor>(PaymentWords, a[0]);
        // The accounts run from BankAccount to PotAccount, both included, so these two have to
        // stay the lowest and highest account numbers.
        const auto from = Number(a[1], BankAccount, PotAccount);
        const auto to = Number(a[2], BankAccount, PotAccount);
        const auto amount = Number(a[3], -AnyAmount, AnyAmount);
        // Square 0 is let through here and in Happened, while the square() reader starts at 1.
        const auto s = Number(a[4], 0, SquareCount);
        if (!reason || !from || !to || !amount || !s)
            return false;
        view_.MoneyMoved({*reason, int(*from), int(*to), *amount, int(*s)});
    } else if (n == "Happened" && count(7)) {
        const auto kind = FromWord<GameEventKind>(EventWords, a[0]);
        // 0: nobody, as for a new game.
        const auto p = Number(a[1], 0, MaxPlayers);
        const auto d1 = Number(a[2], 0, DieFaces);
        const auto d2 = Number(a[3], 0, DieFaces);
        const auto other = Number(a[4], 0, MaxPlayers);
        const auto amount = Number(a[5], -AnyAmount, AnyAmount);
        const auto s = Number(a[6], 0, SquareCount);
        if (!kind || !p || !d1 || !d2 || !other || !amount || !s)
            return false;
        view_.Happened({*kind, int(*p), int(*d1), int(*d2), int(*other), *amount, int(*s)});
    } else {
        return false;
    }
    // True says that the call was well formed and passed on, not that the view managed to carry it
    // out.
    return true;
}

} // namespace vakora::net
