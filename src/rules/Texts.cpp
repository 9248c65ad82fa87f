/*
 * Makes the Dutch texts, captions and colours that a board shows from notices, questions, money
 * and owner values. The Write functions fill strings that the caller keeps, and their counterparts
 * that return a value call them with fresh strings, so both give the same words. Dialogs go
 * through Writer: first the dialog and caption of a message kind, then the three lines, then the
 * names and amounts set into those lines. The remaining functions each work out one caption, tip,
 * note or colour from their arguments alone.
 */
#include "Texts.h"

#include "Messages.h"

namespace vakora {

// Copies the lines, so the views need to last only for the call.
std::optional<DialogText> MessageText(Message kind, std::string_view line1, std::string_view line2,
                                      std::string_view line3)
{
    const auto* info = FindMessageKind(kind);
    if (!info)
        return std::nullopt;
    return DialogText{info->dialog, {std::string(line1), std::string(line2), std::string(line3)}, info->caption};
}

std::optional<Message> MessageOf(NoticeKind kind)
{
    switch (kind) {
    case NoticeKind::PassedStart:
        return Message::PassedStart;
    case NoticeKind::LandedOnStart:
        return Message::LandedOnStart;
    case NoticeKind::IncomeTax:
        return Message::IncomeTax;
    case NoticeKind::ExtraTax:
        return Message::ExtraTax;
    case NoticeKind::FreeParking:
        return Message::FreeParking;
    case NoticeKind::GoToJail:
        return Message::GoToJail;
    // Both rents share one message kind, so the kind alone does not tell whether the owner or the
    // bank is paid.
    case NoticeKind::Rent:
    case NoticeKind::RentToBank:
        return Message::Rent;
    case NoticeKind::TooLittleMoney:
        return Message::TooLittleMoney;
    case NoticeKind::CannotPayRent:
        return Message::CannotPayRent;
    case NoticeKind::Out:
        return Message::Out;
    case NoticeKind::Winner:
        return Message::Winner;
    case NoticeKind::ThirdDouble:
    case NoticeKind::Double:
        break;
    }
    return std::nullopt;
}

namespace {
// Each text is written into the strings of a kept DialogText: a board that
// shows every notice of a long game then allocates nothing once grown.
struct Writer {
    DialogText& text;

    // Sets dialog and caption and leaves the lines alone. The kind must be one that
    // FindMessageKind knows, as its result is used without a check.
    Writer& Kind(Message kind)
    {
        const auto* info = FindMessageKind(kind);
        text.dialog = info->dialog;
        text.caption.assign(info->caption);
        return *this;
    }
    // Replaces all three lines, which also removes what the last notice left there. It therefore
    // comes before Euro, OwnedBy and Line, whose text it would wipe out.
    Writer& Lines(std::string_view line1, std::string_view line2, std::string_view line3)
    {
        text.lines[0].assign(line1);
        text.lines[1].assign(line2);
        text.lines[2].assign(line3);
        return *this;
    }
    // Lines count from 1 to 3 here. Any other number makes at() throw; 0 too, since it wraps round
    // to a huge index.
    std::string& Line(int n) { return text.lines.at(static_cast<std::size_t>(n - 1)); }
    // "4000 Euro!"
    void Euro(int n, std::int64_t amount) { AppendNumber(Line(n).assign(""), amount).append(" Euro!"); }
    // "Molensteeg is van Speler 2!"
    void OwnedBy(const Notice& notice)
    {
        AppendNumber(Line(1).assign(notice.street).append(" is van Speler "), notice.owner).append("!");
    }
};
} // namespace

// Every path sets the dialog, the caption and all three lines, so nothing of an earlier notice
// shows through in a reused text. The winner's name is read for the Winner notice only.
void WriteNoticeText(DialogText& text, const Notice& n, std::string_view winner)
{
    Writer w{text};
    switch (n.kind) {
    case NoticeKind::PassedStart:
        // The third line starts empty and Euro then fills it; an amount of 4000 makes it "4000
        // Euro!".
        w.Kind(Message::PassedStart).Lines("Je hebt het Af-veld gepasseerd.", "Inkomst:", "").Euro(3, n.amount);
        return;
    case NoticeKind::LandedOnStart:
        w.Kind(Message::LandedOnStart)
            .Lines("Voltreffer! Je staat direct op het Af-Veld!", "Je inkomst bedragt daarom:", "")
            .Euro(3, n.amount);
        return;
    case NoticeKind::IncomeTax:
        w.Kind(Message::IncomeTax).Lines("Verdorie", "Inkomsten Belasting:", "").Euro(3, n.amount);
        return;
    case NoticeKind::ExtraTax:
        w.Kind(Message::ExtraTax).Lines("Verdorie", "Extra Belasting:", "").Euro(3, n.amount);
        return;
    case NoticeKind::FreeParking:
        // Only a pot with money in it gets an amount on the third line; otherwise that line is
        // cleared.
        if (n.amount > 0)
            w.Kind(Message::FreeParking).Lines("Vrij parkeren!", "Do inhoud van de pot is voor jou!", "").Euro(3, n.amount);
        else
            w.Kind(Message::FreeParking).Lines("Vrij parkeren!", "Helaas, de pot is leeg!", "");
        return;
    case NoticeKind::GoToJail:
        w.Kind(Message::GoToJail).Lines("", "Je gaat naar het gevangenis!", "");
        return;
    case NoticeKind::Rent:
        w.Kind(Message::Rent).Lines("", "Je betaalt ", "").OwnedBy(n);
        AppendNumber(w.Line(3), n.amount).append(" Euro huur");
        return;
    case NoticeKind::RentToBank:
        w.Kind(Message::Rent).Lines("", "Helaas heeft hij een hypotheek op zijn straat!", "Daarom betaal je ").OwnedBy(n);
        AppendNumber(w.Line(3), n.amount).append(" Euro huur aan de bank");
        return;
    case NoticeKind::TooLittleMoney:
        w.Kind(Message::TooLittleMoney).Lines("Je hebt niet genoeg geld", "om deze straat", "te kopen");
        return;
    case NoticeKind::CannotPayRent:
        w.Kind(Message::CannotPayRent).Lines("", "Je kunt de huur van ", "").OwnedBy(n);
        AppendNumber(w.Line(3), n.amount).append(" Euro niet betalen!");
        return;
    case NoticeKind::Out:
        w.Kind(Message::Out).Lines("", "Je vliegt eruit!", "");
        return;
    case NoticeKind::Winner:
        w.Kind(Message::Winner).Lines("", "Hartelijk gefeliciteerd!", "-eind van het speel-");
        // The name goes in after Lines, which has just emptied this line.
        w.Line(1).assign(winner).append(" is de winner!!");
        return;
    case NoticeKind::ThirdDouble:
        // The doubles have no message kind, so Kind cannot be used; dialog and caption are set by
        // hand, or they would stay those of the last notice.
        w.Lines("Drie dubbel in een beurt!", "Je moet naar het gevangenis!", "");
        text.dialog = DialogId::Notice;
        text.caption.assign("Derde Dubbel!");
        return;
    case NoticeKind::Double:
        break;
    }
    w.Lines("Dubbel!", "Je maag nog een keer!", "");
    text.dialog = DialogId::Notice;
    text.caption.assign("Dubbel!");
}

DialogText NoticeText(const Notice& notice, std::string_view winner)
{
    DialogText text;
    WriteNoticeText(text, notice, winner);
    return text;
}

// Unlike the version for notices this always gives a kind, as each question has a message of its
// own.
Message MessageOf(QuestionTopic topic)
{
    switch (topic) {
    case QuestionTopic::BuyStreet:
        return Message::BuyStreet;
    case QuestionTopic::OwnStreet:
        return Message::OwnStreet;
    case QuestionTopic::RepayMortgage:
        return Message::RepayMortgage;
    case QuestionTopic::LeaveJail:
        break;
    }
    return Message::Jailed;
}

// Relies on FindMessageKind knowing the message of every topic.
DialogId DialogOf(QuestionTopic topic) { return FindMessageKind(MessageOf(topic))->dialog; }

void WriteQuestionText(DialogText& text, const QuestionFacts& q)
{
    Writer w{text};
    switch (q.topic) {
    case QuestionTopic::BuyStreet:
        w.Kind(Message::BuyStreet).Lines("", "", "Wil je deze straat kopen?").Euro(2, q.amount);
        w.Line(1).assign("De ").append(q.street).append(" kost");
        return;
    case QuestionTopic::OwnStreet:
        // The price of a house is not in these lines; QuestionNote supplies it.
        w.Kind(Message::OwnStreet).Lines("Deze straat is al van jou!", "Wat ga je doen?", "");
        return;
    case QuestionTopic::RepayMortgage:
        w.Kind(Message::RepayMortgage)
            .Lines("Deze straat is al van jou!", "Maar je hebt er een hypotheek op.", "Wil je die terugbetalen?");
        return;
    case QuestionTopic::LeaveJail:
        break;
    }
    w.Kind(Message::Jailed).Lines("Je zit vast!", "", "vrij te komen?");
    AppendNumber(w.Line(2), q.amount).append(" Euro betalen om");
}

DialogText QuestionText(const QuestionFacts& question)
{
    DialogText text;
    WriteQuestionText(text, question);
    return text;
}

// Sets both strings in either case, so a kept note does not linger when its player is in the game.
void WriteMoneyField(std::string& text, std::string& note, std::int32_t money, bool inGame)
{
    if (inGame) {
        AppendNumber(text.assign(""), money);
        note.clear();
        return;
    }
    // Rent on their streets still reaches a player who is out.
    text.assign("eruit");
    AppendNumber(note.assign("Nog "), money).append(" euro");
}

std::string MoneyFieldText(std::int32_t money, bool inGame)
{
    std::string text;
    std::string note;
    // Writes both strings and drops the note, so that the field's wording is decided in one place.
    WriteMoneyField(text, note, money, inGame);
    return text;
}

std::string MoneyFieldNote(std::int32_t money, bool inGame)
{
    std::string text;
    std::string note;
    WriteMoneyField(text, note, money, inGame);
    return note;
}

// Uses out as scratch space for the standard name before it looks at name, so name must not be a
// view into out.
void WriteTurnBanner(std::string& out, int seat, std::string_view name)
{
    AppendNumber(out.assign("Speler "), seat);
    // For seat 2, "Anna" replaces "Speler 2"; an empty name, or one equal to the standard name,
    // leaves it standing.
    if (!name.empty() && name != out)
        out.assign(name);
    out.append(" aan de beurt.");
}

std::string TurnBannerText(int seat, std::string_view name)
{
    std::string text;
    WriteTurnBanner(text, seat, name);
    return text;
}

std::string WinnerBannerText(std::string_view shownName) { return std::string(shownName) + " heeft gewonnen!"; }

BannerColours BannerColoursOf(int seat)
{
    // ShadeIndex counts from 1 and PlayerColours from 0, hence the step back. at() throws if a
    // seat leads outside the table.
    const auto shade = [&](Shade s) { return PlayerColours.at(static_cast<std::size_t>(ShadeIndex(seat, s) - 1)); };
    return {shade(Shade::Dark), shade(Shade::Medium), shade(Shade::Light)};
}

std::optional<Colour> SquareColour(int square, std::int32_t owner)
{
    // Tested first, so a mortgaged street shows the mortgage colour whoever holds it.
    if (IsMortgaged(owner))
        return MortgageColor;
    // Player 1 has the first colour in the table, so owner 2 reads element 1.
    if (owner > 0)
        return PlayerColours.at(static_cast<std::size_t>(owner - 1));
    // Reached only when nobody owns the square, so an owner's colour would win even on a corner.
    if (IsCorner(square))
        return std::nullopt;
    return BoardColor;
}

std::string_view NextCaption(NextButtonState state)
{
    // Two lines: one would not fit the button.
    if (state == NextButtonState::NewGame)
        return "&Nieuw\nspel";
    return state == NextButtonState::Start ? "&Start" : "&Next";
}

std::string_view NextToolTip(NextButtonState state)
{
    return state == NextButtonState::NewGame ? "Begin een nieuw spel met dezelfde spelers (toets N)."
                                             : "Geef de beurt aan de volgende speler (toets N).";
}

// Takes the street's name from its own argument and does not read the one inside question.
std::string QuestionNote(const QuestionFacts& question, std::string_view street, const StreetInfoRecord& info)
{
    const std::string name(street);
    switch (question.topic) {
    case QuestionTopic::OwnStreet:
        // For this topic the amount is the price of a house, as OwnFacts fills it in; what the
        // mortgage brings is worked out from info.
        return name + ": huis " + std::to_string(question.amount) + " euro, hypotheek " +
               std::to_string(MortgageAmount(info)) + " euro.";
    case QuestionTopic::RepayMortgage:
        return name + ": terugbetalen " + std::to_string(question.amount) + " euro.";
    case QuestionTopic::BuyStreet:
    case QuestionTopic::LeaveJail: break;
    }
    return {};
}

std::string NoticeNote(const Notice& notice, std::string_view street, const StreetInfoRecord& info)
{
    // This notice's dialog says only "deze straat", so the note adds the name and the price. The
    // price comes from info, because the notice is sent without an amount.
    if (notice.kind != NoticeKind::TooLittleMoney)
        return {};
    return std::string(street) + " kost " + std::to_string(info.Price) + " euro.";
}

} // namespace vakora
