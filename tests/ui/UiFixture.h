#pragma once

#include "DataCopy.h"
#include "DataFiles.h"
#include "GameFixture.h"
#include "Modal.h"
#include "BoardWindow.h"
#include "LocalTable.h"
#include "QuestionDialog.h"
#include "StreetDialog.h"
#include "NoticeDialog.h"

#include <QDialog>
#include <QMessageBox>

#include <deque>
#include <memory>

namespace vakora::testing {

// Answers modal windows from a script, in order, and remembers their titles.
class ScriptedModals {
public:
    ScriptedModals()
    {
        ui::SetModalRunner([this](QDialog& dialog) {
            titles.push_back(dialog.windowTitle().toStdString());
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                texts.push_back(box->text().toStdString());
            if (answers_.empty())
                return 1;
            const auto answer = answers_.front();
            answers_.pop_front();
            return answer(dialog);
        });
    }
    ~ScriptedModals() { ui::SetModalRunner({}); }

    void Answer(int result)
    {
        answers_.push_back([result](QDialog&) { return result; });
    }
    void Answer(std::function<int(QDialog&)> answer) { answers_.push_back(std::move(answer)); }

    std::vector<std::string> titles;
    std::vector<std::string> texts; // of message boxes

private:
    std::deque<std::function<int(QDialog&)>> answers_;
};

// The table of a game played at the board, hosted there or not.
inline ui::LocalTable& LocalTableOf(ui::BoardWindow& board)
{
    return dynamic_cast<ui::LocalTable&>(board.CurrentTable());
}

// The timer that paces the computer at the board's table.
inline QTimer* ComputerTimer(ui::BoardWindow& board) { return LocalTableOf(board).ComputerTimer(); }

// The board window on this test's own copy of the shipped data files, with
// its settings beside them. It makes its other windows as the game first
// needs them.
class BoardTest : public ::testing::Test {
protected:
    ScriptedModals modals;
    DataCopy data;
    ScriptedDice* dice = new ScriptedDice;
    ui::BoardWindow form{data.Folder(), SettingsIn(data.Folder()), std::unique_ptr<DiceSource>(dice)};
};

} // namespace vakora::testing
