/*
 * Checks the texts and colours that a board shows for the facts of the game: notices, questions,
 * money fields, banners and squares. Notices and questions can each be made in two ways, as a new
 * DialogText or written into one that is kept, and both must give the same result. The tables hold
 * the exact lines, so a changed letter fails.
 */
#include "Texts.h"

#include <gtest/gtest.h>

namespace vakora {
namespace {

using Lines = std::array<std::string, 3>;

TEST(TextsTest, EveryNoticeHasItsDesignedLinesAndCaption)
{
    struct Case {
        Notice notice;
        Lines lines;
        const char* caption;
    };
    // Some rows test a choice or a limit. Free parking with amount 0 gets the line about an empty
    // pot and no amount. An amount of -5 keeps its sign, and 2147483648 does not fit in 32 signed
    // bits, so amounts must stay 64-bit all the way into the text. Owners appear by seat number,
    // whereas the winner appears by the name passed in.
    const Case cases[] = {
        {{.kind = NoticeKind::PassedStart, .amount = 4000}, {"Je hebt het Af-veld gepasseerd.", "Inkomst:", "4000 Euro!"}, "Imkomst!"},
        {{.kind = NoticeKind::LandedOnStart, .amount = 8000},
         {"Voltreffer! Je staat direct op het Af-Veld!", "Je inkomst bedragt daarom:", "8000 Euro!"},
         "Voltreffer!"},
        {{.kind = NoticeKind::IncomeTax, .amount = 4000}, {"Verdorie", "Inkomsten Belasting:", "4000 Euro!"}, "Inkomsten belasting!"},
        {{.kind = NoticeKind::ExtraTax, .amount = 2000}, {"Verdorie", "Extra Belasting:", "2000 Euro!"}, "Extra belasting!"},
        {{.kind = NoticeKind::FreeParking, .amount = 6000},
         {"Vrij parkeren!", "Do inhoud van de pot is voor jou!", "6000 Euro!"},
         "Vrij Parkeren!"},
        {{.kind = NoticeKind::FreeParking, .amount = 0}, {"Vrij parkeren!", "Helaas, de pot is leeg!", ""}, "Vrij Parkeren!"},
        {{.kind = NoticeKind::GoToJail}, {"", "Je gaat naar het gevangenis!", ""}, "Gepakt!"},
        {{.kind = NoticeKind::Rent, .owner = 2, .amount = 110, .street = "Molensteeg"},
         {"Molensteeg is van Speler 2!", "Je betaalt ", "110 Euro huur"},
         "Huur betalen!"},
        {{.kind = NoticeKind::RentToBank, .owner = 3, .amount = -5, .street = "Dorpsstraat"},
         {"Dorpsstraat is van Speler 3!", "Helaas heeft hij een hypotheek op zijn straat!",
          "Daarom betaal je -5 Euro huur aan de bank"},
         "Huur betalen!"},
        {{.kind = NoticeKind::TooLittleMoney}, {"Je hebt niet genoeg geld", "om deze straat", "te kopen"}, "Niet genoeg geld!"},
        {{.kind = NoticeKind::CannotPayRent, .owner = 1, .amount = 2147483648LL, .street = "Kade"},
         {"Kade is van Speler 1!", "Je kunt de huur van ", "2147483648 Euro niet betalen!"},
         "Je kunt de huur niet betalen!"},
        {{.kind = NoticeKind::Out}, {"", "Je vliegt eruit!", ""}, "Je bent eruit!"},
        {{.kind = NoticeKind::Winner, .player = 2}, {"Bram (computer) is de winner!!", "Hartelijk gefeliciteerd!", "-eind van het speel-"}, "Eind van het speel!"},
        {{.kind = NoticeKind::ThirdDouble}, {"Drie dubbel in een beurt!", "Je moet naar het gevangenis!", ""}, "Derde Dubbel!"},
        {{.kind = NoticeKind::Double}, {"Dubbel!", "Je maag nog een keer!", ""}, "Dubbel!"},
    };
    // One kept text for all, as a board keeps it: a long line before a short
    // one must leave nothing behind.
    DialogText kept;
    kept.lines = {std::string(80, 'x'), std::string(80, 'y'), std::string(80, 'z')};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The name goes along with every notice but may show only in the winner's; in the other
        // rows it would spoil the comparison.
        const DialogText text = NoticeText(c.notice, "Bram (computer)");
        EXPECT_EQ(text.dialog, DialogId::Notice);
        EXPECT_EQ(text.lines, c.lines);
        EXPECT_EQ(text.caption, c.caption);
        WriteNoticeText(kept, c.notice, "Bram (computer)");
        EXPECT_EQ(kept, text);
    }
}

TEST(TextsTest, QuestionsHaveTheirDialogLinesAndYesButton)
{
    struct Case {
        QuestionFacts question;
        DialogId dialog;
        Lines lines;
        const char* caption;
        bool yes;
    };
    // Whether Yes can be pressed depends on the topic. Buying a street leaves it enabled even with
    // mayYes false; for an own street and a mortgage false disables it. Leaving jail does not set
    // the flag and has Yes enabled. The amounts 800 and 700 do not occur in their lines.
    const Case cases[] = {
        {{.topic = QuestionTopic::BuyStreet, .amount = 1400, .mayYes = false, .street = "Molensteeg"},
         DialogId::Question,
         {"De Molensteeg kost", "1400 Euro!", "Wil je deze straat kopen?"},
         "Wil je deze straat kopen?",
         true},
        {{.topic = QuestionTopic::OwnStreet, .amount = 800, .mayYes = false},
         DialogId::Street,
         {"Deze straat is al van jou!", "Wat ga je doen?", ""},
         "Wat ga je doen?",
         false},
        {{.topic = QuestionTopic::OwnStreet, .amount = 800, .mayYes = true},
         DialogId::Street,
         {"Deze straat is al van jou!", "Wat ga je doen?", ""},
         "Wat ga je doen?",
         true},
        {{.topic = QuestionTopic::RepayMortgage, .amount = 700, .mayYes = false},
         DialogId::Question,
         {"Deze straat is al van jou!", "Maar je hebt er een hypotheek op.", "Wil je die terugbetalen?"},
         "Hypotheek terug betalen?",
         false},
        {{.topic = QuestionTopic::LeaveJail, .amount = 1000},
         DialogId::Question,
         {"Je zit vast!", "1000 Euro betalen om", "vrij te komen?"},
         "Je bent gearresteerd!",
         true},
    };
    // Goes from row to row without being cleared. The rows switch from the Question dialog to
    // Street and back, so writing must replace the dialog as well as the lines and caption.
    DialogText kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const DialogText text = QuestionText(c.question);
        EXPECT_EQ(text.dialog, c.dialog);
        EXPECT_EQ(DialogOf(c.question.topic), c.dialog);
        EXPECT_EQ(text.lines, c.lines);
        EXPECT_EQ(text.caption, c.caption);
        EXPECT_EQ(YesEnabled(c.question), c.yes);
        WriteQuestionText(kept, c.question);
        EXPECT_EQ(kept, text);
    }
}

TEST(TextsTest, MoneyBannersAndSquares)
{
    std::string text = "lang oud bedrag";
    std::string note = "oude notitie";
    // A player in the game has the amount as text and an empty note, so the old note must be
    // wiped. For a player who is out the text says so and the amount moves to the note.
    WriteMoneyField(text, note, -250, true);
    EXPECT_EQ(text, "-250");
    EXPECT_EQ(note, "");
    WriteMoneyField(text, note, 1200, false);
    EXPECT_EQ(text, "eruit");
    EXPECT_EQ(note, "Nog 1200 euro");

    // An empty name falls back to the seat's default, so seat 2 reads the same with no name as
    // with "Speler 2".
    EXPECT_EQ(TurnBannerText(2, ""), "Speler 2 aan de beurt.");
    EXPECT_EQ(TurnBannerText(2, "Speler 2"), "Speler 2 aan de beurt.");
    EXPECT_EQ(TurnBannerText(3, "Speler 2"), "Speler 2 aan de beurt.") << "another seat's default is a name";
    EXPECT_EQ(TurnBannerText(4, "Ans"), "Ans aan de beurt.");
    EXPECT_EQ(WinnerBannerText("Ans (computer)"), "Ans (computer) heeft gewonnen!");

    EXPECT_EQ(SquareColour(4, 0), BoardColor);
    EXPECT_EQ(SquareColour(StartSquare, 0), std::nullopt) << "a corner keeps its own colour";
    // Owners count from 1 and the colours from 0, so owner 2 has PlayerColours[1]. A corner does
    // take an owner's colour when it is given one.
    EXPECT_EQ(SquareColour(JailSquare, 2), PlayerColours[1]);
    // The mortgage is part of the owner value itself, and its colour goes before that of seat 4.
    EXPECT_EQ(SquareColour(4, MortgagedBy(4)), MortgageColor);
    GameState state;
    SetPlayerColours(state);
    // The shades worked out from the seat number must equal those read from a state filled by
    // SetPlayerColours, for each seat; otherwise one player would get two sets of colours.
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
        const BannerColours shades = BannerColoursOf(seat);
        const BannerColours kept = SeatBannerColours(state, seat);
        EXPECT_EQ(shades.dark, kept.dark);
        EXPECT_EQ(shades.medium, kept.medium);
        EXPECT_EQ(shades.light, kept.light);
    }
}

} // namespace
} // namespace vakora
