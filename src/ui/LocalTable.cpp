// A game at this window: the turn buttons, the computer's paced actions
// and the autosave.
#include "LocalTable.h"

#include "BoardWindow.h"
#include "SavedGame.h"
#include "SplashScreen.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace vakora::ui {

namespace {
// A computer kept from acting looks again after its pace, but never sooner
// than this.
constexpr int RetryAtLeastMs = 100;
} // namespace

LocalTable::LocalTable(BoardWindow& board, bool played)
    : Table(board), game_(board_.game()), driver_(board_.game()), played_(played)
{
    for (int p = 1; p <= MaxPlayers; ++p)
        shownSeats_[p] = std::make_unique<ShownSeat>(mirror(), computerPlayer(p));
    computerTimer_.setObjectName(QStringLiteral("ComputerTimer"));
    computerTimer_.setSingleShot(true);
    QObject::connect(&computerTimer_, &QTimer::timeout, &computerTimer_, [this] { ComputerStep(); });
}

// The buttons are a person's: during a computer's turn, or a player's at
// another computer, they do nothing.
void LocalTable::PressDice()
{
    if (HeldFromHere())
        return;
    Decide([this] { game_.PressDice(); });
}

void LocalTable::PressNext()
{
    // The end of a game waits for a person, whoever went out last.
    if (game_.state.Phase == TurnPhase::GameWon) {
        PressNewGame();
        return;
    }
    if (HeldFromHere())
        return;
    Decide([this] { game_.PressNext(); }, [this] { Autosave(); });
}

bool LocalTable::Decide(const std::function<void()>& rules, const std::function<void()>& completed)
{
    const bool decided = decisions().Run(
        [&] {
            lastWhole_ = board_.CurrentGame();
            lastWholePlayed_ = played_;
            Guard(rules);
        },
        [&] {
            played_ = true;
            if (completed)
                completed();
        });
    Schedule();
    return decided;
}

net::SeatKind LocalTable::ShownKind(int player) const
{
    return ComputerPlays(player) ? net::SeatKind::Computer : net::SeatKind::Here;
}

void LocalTable::AssignSeat(int player)
{
    seats().Assign(player, ComputerPlays(player) ? static_cast<Seat&>(*shownSeats_[player])
                                                   : static_cast<Seat&>(person()));
}

SeatKind LocalTable::PlayedBy(int player) const
{
    return ComputerPlays(player) ? SeatKind::Computer : SeatKind::Person;
}

bool LocalTable::ComputerActs() const
{
    const int acting = board_.ActingPlayer();
    return acting >= 1 && acting <= MaxPlayers && ComputerPlays(acting);
}

bool LocalTable::ComputerToAct() const
{
    const bool held = HoldsStart() && game_.state.Phase == TurnPhase::NewGameToStart;
    return ComputerActs() && !held && driver_.Upcoming() != TurnAction::None;
}

void LocalTable::Schedule()
{
    // A decision schedules once it is over; a closed board never again.
    if (decisions().Busy())
        return;
    if (!ComputerToAct())
        computerTimer_.stop();
    else if (!computerTimer_.isActive())
        computerTimer_.start(Computers().Pace());
}

void LocalTable::StopComputer()
{
    if (decisions().Running())
        throw std::logic_error("a new game started during a decision");
    computerTimer_.stop();
    driver_.Reset();
}

void LocalTable::ComputerStep()
{
    if (!ComputerToAct())
        return;
    // Only on the board as it is shown, with no window over it. A decision
    // in progress refuses it, and schedules the computer once it is over.
    BoardWindow& board = board_;
    const bool splash = board.SplashTimer()->isActive() ||
                        (board.Windows().splashScreen && board.Windows().splashScreen->isVisible());
    if (MenuWindowOpen() || splash || StartFilesPending() || !board.isVisible() ||
        OpenModal()) {
        computerTimer_.start(std::max(Computers().Pace(), RetryAtLeastMs));
        return;
    }
    TurnAction done = TurnAction::None;
    Decide([&] { done = driver_.NextAction(); },
           [&] {
               if (done == TurnAction::PressNext)
                   Autosave();
           });
}

void LocalTable::RollDice(bool running)
{
    // A throw in the air is no state to keep.
    saveAsAction()->setEnabled(!running);
    if (running)
        board_.DiceTimer()->start();
    else
        board_.DiceTimer()->stop();
}

SavedGame LocalTable::LastWholeGame() const
{
    return decisions().Running() ? lastWhole_ : board_.CurrentGame();
}

void LocalTable::Autosave()
{
    played_ = true;
    const std::string& path = autosavePath();
    if (path.empty())
        return;
    try {
        WriteSavedGame(path, board_.CurrentGame());
        autosaveFailed_ = false;
    } catch (const std::runtime_error& e) {
        // Said once, not after every turn.
        if (!autosaveFailed_)
            board_.ShowError(std::string(e.what()) + ".");
        autosaveFailed_ = true;
    }
}

void LocalTable::AutosaveOnClose()
{
    // Kept when the board closed; never half a step.
    if (decisions().Closed())
        return;
    const bool deciding = decisions().Running();
    const std::string& path = autosavePath();
    if (path.empty() || !(deciding ? lastWholePlayed_ : played_))
        return;
    try {
        const SavedGame whole = LastWholeGame();
        if (PlayersLeft(whole.state) <= 1) {
            // A finished game cannot be carried on.
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        } else {
            WriteSavedGame(path, whole);
        }
    } catch (const std::runtime_error& e) {
        // The window is going: no box to answer any more.
        std::fprintf(stderr, "vakora-straatrijk: %s\n", e.what());
    }
}

} // namespace vakora::ui
