#pragma once

// Two board windows in one process play across the test's own chat server:
// the host's, with seat 2 played elsewhere, and that player's.
#include "../setup/TempFolder.h"
#include "HistoryWindow.h"
#include "HostSession.h"
#include "JoinSession.h"
#include "TestServer.h"
#include "UiFixture.h"
#include "WaitingLabel.h"
#include "Widgets.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

namespace vakora::testing {

// The longest a whole game may take here; most end well within it.
inline constexpr int GameMs = 240000;
inline constexpr int Patience = 20000;

using net::testserver::Account;

// The session of the game at a board's table: hosted there, or joined.
inline const net::HostSession* Hosting(ui::BoardWindow& board) { return board.CurrentTable().Hosting(); }
inline const net::JoinSession* Joined(ui::BoardWindow& board) { return board.CurrentTable().Joined(); }

inline QString BannerText(const ui::BoardWindow& board)
{
    return board.Square(SquareCount + 1)->findChild<QLabel*>(QStringLiteral("Label51"))->text();
}

// What a player sees of the game: names, money, pawns and buildings.
inline std::string Picture(const ui::BoardWindow& board)
{
    std::ostringstream out;
    for (int p = 1; p <= MaxPlayers; ++p) {
        const ui::MoneyField* field = board.MoneyFieldOf(p);
        if (field->isVisibleTo(board.Board()))
            out << field->EditLabel()->text().toStdString() << ' ' << field->text().toStdString() << '\n';
        const QLabel* pawn = board.Pawn(p);
        if (pawn->isVisibleTo(board.Board()))
            out << p << ' ' << pawn->parent()->objectName().toStdString() << ' ' << pawn->x() << ',' << pawn->y()
                << '\n';
    }
    for (int s = 1; s <= SquareCount; ++s) {
        for (const QLabel* label : board.Square(s)->findChildren<QLabel*>()) {
            if (label->objectName() == QLatin1String("House") || label->objectName() == QLatin1String("Hotel"))
                out << s << ' ' << label->objectName().toStdString() << ' ' << label->x() << ',' << label->y()
                    << '\n';
        }
    }
    return out.str();
}

inline bool MarkShown(const ui::BoardWindow& board, int player, const char* mark, const char* tip = nullptr)
{
    const auto* action = board.MoneyFieldOf(player)->findChild<QAction*>(QString::fromLatin1(mark));
    return action && action->isVisible() && (!tip || action->toolTip() == QString::fromUtf8(tip));
}

class OnlineBoardTest : public ::testing::Test {
protected:
    TempFolder hostFolder;
    TempFolder joinFolder;
    std::unique_ptr<ui::BoardWindow> host;
    std::unique_ptr<ui::BoardWindow> joiner;
    // The joiner's first question as its own dialog showed it, and as the
    // host's board then showed the answer.
    QString joinerQuestion;
    QString hostQuestion;
    QStringList boxes; // the texts of message boxes shown
    bool seatsShown = false; // the host's window told of Bram's coming
    // Done once, while one of the joiner's dialogs shows.
    std::function<void()> onJoinersDialog;
    // The host's game as StartGame hosts it.
    net::HostOptions hosting = HostingForBram();
    // Asked first of every dialog: an answer of its own, or none for the usual.
    std::function<std::optional<int>(QDialog&)> answerFirst;

    OnlineBoardTest()
    {
        ui::SetModalRunner([this](QDialog& dialog) { return Answer(dialog); });
    }
    ~OnlineBoardTest() override
    {
        joiner.reset();
        host.reset();
        ui::SetModalRunner({});
    }

    // The joiner says yes wherever it may, and so buys and builds; every
    // other window is closed at once.
    int Answer(QDialog& dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            boxes.push_back(box->text());
        if (answerFirst) {
            if (const std::optional<int> answer = answerFirst(dialog))
                return *answer;
        }
        if (!joiner)
            return 1;
        if (host && &dialog == host->Windows().questionDialog.get() && !joinerQuestion.isEmpty() &&
            hostQuestion.isEmpty())
            hostQuestion = host->questionDialog().Line(1)->text() + host->questionDialog().Line(2)->text();
        const auto& windows = joiner->Windows();
        if (onJoinersDialog && (&dialog == windows.questionDialog.get() || &dialog == windows.streetDialog.get() ||
                                &dialog == windows.noticeDialog.get()))
            std::exchange(onJoinersDialog, nullptr)();
        const bool question = &dialog == windows.questionDialog.get();
        if (!question && &dialog != windows.streetDialog.get())
            return 1;
        auto& asked = static_cast<ui::MessageDialog&>(dialog);
        if (question && joinerQuestion.isEmpty())
            joinerQuestion = asked.Line(1)->text() + asked.Line(2)->text();
        if (asked.ButtonAt(1)->isEnabled())
            return static_cast<int>(ModalResult::Yes);
        return static_cast<int>(question ? ModalResult::No : ModalResult::Cancel);
    }

    std::unique_ptr<ui::BoardWindow> Board(const TempFolder& folder, const std::string& settings)
    {
        folder.Write("preferences.ini", settings);
        auto board = std::make_unique<ui::BoardWindow>(ExecutableFolder(), SettingsIn(folder.Folder()),
                                                       std::make_unique<SeededDice>(5u));
        board->SplashTimer()->stop();
        board->show();
        return board;
    }

    // Seat 2 played elsewhere, with short deadlines.
    static net::HostOptions HostingForBram()
    {
        using namespace std::chrono_literals;
        net::HostOptions options;
        options.link = Account("host");
        options.players = 2;
        options.remote[1] = true;
        options.answerDeadline = 5s;
        options.turnDeadline = 5s;
        return options;
    }

    net::JoinOptions BramJoining() const
    {
        net::JoinOptions join;
        join.link = Account("seat2");
        join.invitation = Hosting(*host)->Invite();
        join.name = "Bram";
        return join;
    }

    // Seat 1 the host's computer, seat 2 Bram's at the joiner's window, and
    // the strong computer's when it takes the seat.
    void StartGame()
    {
        host = Board(hostFolder, "[Players]\nPlayers=2\n[Computer]\nplayer1=1\nlevel2=sterk\npace=0\n");
        ASSERT_TRUE(host->HostOnline(hosting));
        ASSERT_NE(Hosting(*host), nullptr);
        EXPECT_TRUE(host->Waiting()->isVisible());
        EXPECT_TRUE(host->Waiting()->text().startsWith(QStringLiteral("Wachten op spelers\u2026")));
        EXPECT_FALSE(host->NextButton()->isEnabled()) << "the game waits for its players";

        joiner = Board(joinFolder, "[Computer]\npace=0\n");
        seatsShown = false;
        QObject::connect(host.get(), &ui::BoardWindow::OnlineSeatsChanged, host.get(), [this] {
            seatsShown = seatsShown || Hosting(*host)->PlayerName(2) == "Bram";
        });
        ASSERT_TRUE(joiner->JoinOnline(BramJoining()));
        ASSERT_EQ(Joined(*joiner)->Seat(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return host->game().state.CurrentPlayer != 0; }, Patience))
            << "the host's computer pressed Start once Bram came";
        EXPECT_TRUE(seatsShown) << "a window showing the seats heard of Bram";
    }

    // The joiner presses whatever the host asks of it.
    bool PressWhenAsked()
    {
        if (!joiner)
            return false;
        for (ui::PictureButton* button : {joiner->DiceButton(), joiner->NextButton()}) {
            if (button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return false;
    }

    bool Over() const { return PlayersLeft(host->game().state) <= 1; }
};

} // namespace vakora::testing
