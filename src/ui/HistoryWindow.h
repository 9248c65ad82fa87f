#pragma once

#include "GameDialog.h"

#include <QPlainTextEdit>

#include <deque>
#include <string>

namespace vakora::ui {

// The history's lines. What is copied from it is plain text, one line an
// event, whatever else the text area could offer.
class HistoryText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit HistoryText(QWidget* parent = nullptr);

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

// "Verloop van het spel": what happened in the game so far, newest at the
// bottom. It is not modal: it follows the game while it stays open.
class HistoryWindow : public GameDialog {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget* parent = nullptr);

    HistoryText* Text() const { return text_; }
    // All lines anew, e.g. for another game.
    void ShowLines(const std::deque<std::string>& lines);
    void AddLine(const std::string& line);

public slots:
    void BeforeShowing() override;

private:
    void ScrollToNewest();

    HistoryText* text_ = nullptr;
};

} // namespace vakora::ui
