#include "Texts.h"

#include "Messages.h"

namespace vakora {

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
std::string OwnedBy(const Notice& notice)
{
    return std::string(notice.street) + " is van Speler " + std::to_string(notice.owner) + "!";
}

DialogText Filled(Message kind, std::string line1, std::string line2, std::string line3)
{
    return *MessageText(kind, line1, line2, line3);
}
} // namespace

DialogText NoticeText(const Notice& n, std::string_view winner)
{
    const std::string amount = std::to_string(n.amount);
    switch (n.kind) {
    case NoticeKind::PassedStart:
        return Filled(Message::PassedStart, "Je hebt het Af-veld gepasseerd.", "Inkomst:", EuroText(n.amount));
    case NoticeKind::LandedOnStart:
        return Filled(Message::LandedOnStart, "Voltreffer! Je staat direct op het Af-Veld!",
                      "Je inkomst bedragt daarom:", EuroText(n.amount));
    case NoticeKind::IncomeTax:
        return Filled(Message::IncomeTax, "Verdorie", "Inkomsten Belasting:", EuroText(n.amount));
    case NoticeKind::ExtraTax:
        return Filled(Message::ExtraTax, "Verdorie", "Extra Belasting:", EuroText(n.amount));
    case NoticeKind::FreeParking:
        if (n.amount > 0)
            return Filled(Message::FreeParking, "Vrij parkeren!", "Do inhoud van de pot is voor jou!",
                          EuroText(n.amount));
        return Filled(Message::FreeParking, "Vrij parkeren!", "Helaas, de pot is leeg!", "");
    case NoticeKind::GoToJail:
        return Filled(Message::GoToJail, "", "Je gaat naar het gevangenis!", "");
    case NoticeKind::Rent:
        return Filled(Message::Rent, OwnedBy(n), "Je betaalt ", amount + " Euro huur");
    case NoticeKind::RentToBank:
        return Filled(Message::Rent, OwnedBy(n), "Helaas heeft hij een hypotheek op zijn straat!",
                      "Daarom betaal je " + amount + " Euro huur aan de bank");
    case NoticeKind::TooLittleMoney:
        return Filled(Message::TooLittleMoney, "Je hebt niet genoeg geld", "om deze straat", "te kopen");
    case NoticeKind::CannotPayRent:
        return Filled(Message::CannotPayRent, OwnedBy(n), "Je kunt de huur van ", amount + " Euro niet betalen!");
    case NoticeKind::Out:
        return Filled(Message::Out, "", "Je vliegt eruit!", "");
    case NoticeKind::Winner:
        return Filled(Message::Winner, std::string(winner) + " is de winner!!", "Hartelijk gefeliciteerd!",
                      "-eind van het speel-");
    case NoticeKind::ThirdDouble:
        return {DialogId::Notice, {"Drie dubbel in een beurt!", "Je moet naar het gevangenis!", ""}, "Derde Dubbel!"};
    case NoticeKind::Double:
        break;
    }
    return {DialogId::Notice, {"Dubbel!", "Je maag nog een keer!", ""}, "Dubbel!"};
}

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

DialogId DialogOf(QuestionTopic topic) { return FindMessageKind(MessageOf(topic))->dialog; }

DialogText QuestionText(const QuestionFacts& q)
{
    switch (q.topic) {
    case QuestionTopic::BuyStreet:
        return Filled(Message::BuyStreet, "De " + std::string(q.street) + " kost", EuroText(q.amount),
                      "Wil je deze straat kopen?");
    case QuestionTopic::OwnStreet:
        return Filled(Message::OwnStreet, "Deze straat is al van jou!", "Wat ga je doen?", "");
    case QuestionTopic::RepayMortgage:
        return Filled(Message::RepayMortgage, "Deze straat is al van jou!", "Maar je hebt er een hypotheek op.",
                      "Wil je die terugbetalen?");
    case QuestionTopic::LeaveJail:
        break;
    }
    return Filled(Message::Jailed, "Je zit vast!", std::to_string(q.amount) + " Euro betalen om", "vrij te komen?");
}

std::string MoneyFieldText(std::int32_t money, bool inGame)
{
    // Rent on their streets still reaches a player who is out.
    return inGame ? std::to_string(money) : std::string("eruit");
}

std::string MoneyFieldNote(std::int32_t money, bool inGame)
{
    return inGame ? std::string() : "Nog " + std::to_string(money) + " euro";
}

std::string TurnBannerText(int seat, std::string_view name)
{
    const std::string usual = "Speler " + std::to_string(seat);
    if (name.empty() || name == usual)
        return usual + " aan de beurt.";
    return std::string(name) + " aan de beurt.";
}

std::string WinnerBannerText(std::string_view shownName) { return std::string(shownName) + " heeft gewonnen!"; }

BannerColours BannerColoursOf(int seat)
{
    const auto shade = [&](Shade s) { return PlayerColours.at(static_cast<std::size_t>(ShadeIndex(seat, s) - 1)); };
    return {shade(Shade::Dark), shade(Shade::Medium), shade(Shade::Light)};
}

std::optional<Colour> SquareColour(int square, std::int32_t owner)
{
    if (IsMortgaged(owner))
        return MortgageColor;
    if (owner > 0)
        return PlayerColours.at(static_cast<std::size_t>(owner - 1));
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

} // namespace vakora
