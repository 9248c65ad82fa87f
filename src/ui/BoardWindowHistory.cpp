// The board's history: what the rules tell of payments and other events,
// put into sentences and shown in the window "Verloop van het spel".
#include "BoardWindow.h"

#include "BevelPanel.h"
#include "HistoryWindow.h"
#include "SavedGame.h"

namespace vakora::ui {

namespace {
// A room's message holds the saved game as well: some 5 KB, and at most 64 KB in all.
constexpr std::size_t RoomHistoryBytes = 8 * 1024;
} // namespace

class ShownNames final : public HistoryNames {
public:
    explicit ShownNames(const BoardWindow& board) : board_(board) {}

    std::string Player(int seat) const override { return board_.names_[seat]; }

    std::string Square(int square) const override
    {
        // The caption, not the game's own name: a joined board's game is the
        // one it was welcomed with, while the host's steps name the squares.
        return board_.Square(square)->Caption().toStdString();
    }

private:
    const BoardWindow& board_;
};

std::unique_ptr<HistoryNames> BoardWindow::MakeShownNames() const { return std::make_unique<ShownNames>(*this); }

HistoryWindow& BoardWindow::historyWindow()
{
    if (!windows_.historyWindow) {
        windows_.historyWindow = std::make_unique<HistoryWindow>();
        windows_.historyWindow->ShowLines(history_.Lines());
    }
    return *windows_.historyWindow;
}

void BoardWindow::ShowHistory()
{
    HistoryWindow& window = historyWindow();
    window.show();
    window.raise();
    window.activateWindow();
}

void BoardWindow::MoneyMoved(const Payment& payment)
{
    HistoryChanged(history_.Record(payment, *shownNames_));
    announcements_.Payment(payment);
    AnnounceSoon();
}

void BoardWindow::Happened(const GameEvent& event)
{
    HistoryChanged(history_.Record(event, *shownNames_));
    announcements_.Event(event);
    AnnounceSoon();
}

void BoardWindow::HistoryChanged(HistoryChange change)
{
    if (!windows_.historyWindow || change == HistoryChange::None)
        return;
    if (change == HistoryChange::Added)
        windows_.historyWindow->AddLine(history_.Lines().back());
    else
        windows_.historyWindow->ShowLines(history_.Lines());
}

void BoardWindow::SetHistory(const std::vector<std::string>& lines)
{
    history_.Assign(lines);
    HistoryChanged(HistoryChange::Cleared);
}

std::string BoardWindow::GameTextForRoom() const
{
    SavedGame game = CurrentGame();
    game.history = history_.Newest(RoomHistoryBytes);
    // In the middle of a throw that reaches the start square, as while its
    // notice shows, a pawn counts on past the last square until it is paid.
    for (int p = 1; p <= MaxPlayers; ++p) {
        int& position = game.state.PlayerState[p].Position;
        if (position > SquareCount)
            position -= SquareCount;
    }
    return SavedGameText(game);
}

} // namespace vakora::ui
