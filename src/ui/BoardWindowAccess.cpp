// What a screen reader says of the board's controls. The texts follow what
// the board shows: a square's owner is the one the rules showed it with.
#include "BoardWindow.h"

#include "Widgets.h"

#include <QLabel>

namespace vakora::ui {

namespace {
// What the rules show in the money field of a player out of the game.
const QString OutOfGameText = QString::fromStdString(MoneyFieldText(0, false));
} // namespace

// Puts the square's text together anew from what its panel holds at this moment, so it has to run
// again after a change of owner, houses, mortgage colour or pawns.
void BoardWindow::DescribeSquare(int square)
{
    BevelPanel* panel = Square(square);
    panel->setAccessibleName(panel->Caption());
    QString text = SquareOwnerText(square);
    std::vector<std::string> pawns;
    for (int p = 1; p <= MaxPlayers; ++p) {
        // A pawn stands on the square whose panel is its parent. isHidden looks at the pawn's own
        // flag, so pawns still count while the whole window is hidden.
        if (Pawn(p)->parentWidget() == panel && !Pawn(p)->isHidden())
            pawns.push_back(names_[p]);
    }
    if (!pawns.empty()) {
        // The separator is needed only after an owner text: a square that is not for sale starts
        // straight with its pawns.
        if (!text.isEmpty())
            text += QStringLiteral(". ");
        text += QString::fromStdString(PawnsHereText(pawns));
    }
    // Set even when empty, so that an earlier description does not linger.
    panel->setAccessibleDescription(text);
}

// Reads the mortgage from the panel's colour and the buildings from its child widgets, not from
// the game's state. Owner 3 with two houses gives "Van", that player's name and ", 2 huizen".
QString BoardWindow::SquareOwnerText(int square) const
{
    // A square that is not for sale has nothing more to say.
    if (game_.state.StreetInfo[square].Price <= 0)
        return {};
    BevelPanel* panel = Square(square);
    const bool mortgaged = panel->GetColour() == MortgageColor;
    const int owner = shownOwners_[square];
    // Owner 0 with the mortgage colour is not for sale: it falls through and becomes "Verkocht,
    // met hypotheek".
    if (owner == 0 && !mortgaged)
        return QStringLiteral("Te koop");

    QString text = owner == 0 ? QStringLiteral("Verkocht")
                              : QStringLiteral("Van %1").arg(QString::fromStdString(names_[owner]));
    int houses = 0;
    bool hotel = false;
    for (const QObject* child : panel->children()) {
        // The comparison adds 1 for a house and 0 for any other child.
        houses += child->objectName() == QLatin1String("House");
        hotel = hotel || child->objectName() == QLatin1String("Hotel");
    }
    // A hotel hides the house count.
    if (hotel)
        text += QStringLiteral(", hotel");
    else if (houses > 0)
        text += houses == 1 ? QStringLiteral(", 1 huis") : QStringLiteral(", %1 huizen").arg(houses);
    if (mortgaged)
        text += QStringLiteral(", met hypotheek");
    return text;
}

// Player 0 redoes the squares shown without an owner.
void BoardWindow::DescribeSquaresOf(int player)
{
    for (int square = 1; square <= SquareCount; ++square) {
        if (shownOwners_[square] == player)
            DescribeSquare(square);
    }
}

// Matches the panel itself, not a widget inside it. Squares count from 1, which leaves 0 for no
// match.
int BoardWindow::SquareOf(const QWidget* widget) const
{
    for (int square = 1; square <= SquareCount; ++square) {
        if (Square(square) == widget)
            return square;
    }
    return 0;
}

// Works from the text already in the field, so the field must be filled first.
void BoardWindow::DescribeMoneyField(int player)
{
    MoneyField* field = MoneyFieldOf(player);
    const QString name = QString::fromStdString(names_[player]);
    const QString money = field->text();
    field->setAccessibleName(money == OutOfGameText ? QStringLiteral("%1: uit het spel").arg(name)
                                                    : QStringLiteral("%1: %2 euro").arg(name, money));
    QString who;
    // Other kinds leave the text empty, which clears an earlier description.
    switch (ShownKind(player)) {
    case net::SeatKind::Computer: who = QStringLiteral("De computer speelt deze speler."); break;
    case net::SeatKind::TakenOver: who = QStringLiteral("De computer speelt voor deze speler."); break;
    case net::SeatKind::Remote: who = QStringLiteral("Speelt op een andere computer."); break;
    default: break;
    }
    field->setAccessibleDescription(who);
}

// Dice count from 1 and the labels from 0; at() throws for a die outside them. A face of 0 means
// not thrown yet.
void BoardWindow::DescribeDie(int die, int face)
{
    dieLabels_.at(static_cast<std::size_t>(die - 1))
        ->setAccessibleName(face > 0 ? QStringLiteral("Dobbelsteen %1: %2").arg(die).arg(face)
                                     : QStringLiteral("Dobbelsteen %1: nog niet gegooid").arg(die));
}

// One button both throws and stops, so its description must follow each change of rolling.
void BoardWindow::DescribeDiceButton(bool rolling)
{
    diceButton_->setAccessibleName(QStringLiteral("Dobbelstenen"));
    diceButton_->setAccessibleDescription(rolling ? QStringLiteral("Stop de dobbelstenen (toets R).")
                                                  : QStringLiteral("Gooi de dobbelstenen (toets R)."));
}

// Reads nextState_, so it must run after that changes.
void BoardWindow::DescribeNextButton()
{
    // Named as its caption reads, for those who say what they see.
    switch (nextState_) {
    case NextButtonState::Start:
        nextButton_->setAccessibleDescription(QStringLiteral("Begin het spel (toets N)."));
        break;
    case NextButtonState::NewGame:
        nextButton_->setAccessibleDescription(QStringLiteral("Begin een nieuw spel met dezelfde spelers (toets N)."));
        break;
    case NextButtonState::Next:
        nextButton_->setAccessibleDescription(
            QStringLiteral("Volgende: geef de beurt aan de volgende speler (toets N)."));
        break;
    }
}

} // namespace vakora::ui
