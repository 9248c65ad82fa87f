// The fixture of the online events' tests: a host and a player with the
// news each board told.
#pragma once

#include "OnlineBoards.h"

#include "PictureButton.h"

#include <QStringList>

namespace vakora::testing {

using namespace std::chrono_literals;

const QString HostLeft = QStringLiteral("De gastheer heeft het spel verlaten.");

class OnlineEventsTest : public OnlineBoardTest {
protected:
    QStringList joinerNews; // every line of news the joiner's board told
    QStringList hostNews;
    bool hostButtonsOnInQuestion = false; // the host's buttons looked pressable during Bram's question

    OnlineEventsTest()
    {
        answerFirst = [this](QDialog& dialog) -> std::optional<int> {
            if (joiner && host && &dialog == joiner->Windows().questionDialog.get())
                hostButtonsOnInQuestion = hostButtonsOnInQuestion || host->NextButton()->isEnabled() ||
                                          host->DiceButton()->isEnabled();
            return std::nullopt;
        };
    }

    void Listen()
    {
        for (auto [board, news] : {std::pair{joiner.get(), &joinerNews}, std::pair{host.get(), &hostNews}}) {
            if (board && !board->Waiting()->News().isEmpty() &&
                (news->isEmpty() || news->back() != board->Waiting()->News()))
                news->push_back(board->Waiting()->News());
        }
    }

    // Bram presses and answers until the game has its winner on both boards.
    void PlayToTheEnd()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Listen();
                PressWhenAsked();
                return Over() && Joined(*joiner)->Over();
            },
            GameMs));
        QTest::qWait(200); // the last steps
    }

    static bool HasHouses(const std::string& picture)
    {
        return picture.find("House") != std::string::npos || picture.find("Hotel") != std::string::npos;
    }
};

} // namespace vakora::testing
