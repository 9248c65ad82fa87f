#include "HistoryWindow.h"

#include "History.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace vakora::ui {

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
} // namespace

HistoryText::HistoryText(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Read-only text is selectable by mouse alone unless told otherwise;
    // Ctrl+A and the arrow keys with Shift should work too.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The oldest line goes as the history drops it.
    setMaximumBlockCount(static_cast<int>(GameHistory::MaxLines));
}

QMimeData* HistoryText::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

HistoryWindow::HistoryWindow(QWidget* parent)
    : GameDialog({.name = "HistoryWindow",
                  .title = "Verloop van het spel",
                  .size = {440, 520},
                  .position = {934, 37},
                  .colour = ButtonFace,
                  .escCloses = true},
                 parent)
{
    text_ = new HistoryText(this);
    text_->setObjectName(QStringLiteral("HistoryText"));
    text_->setAccessibleName(QStringLiteral("Verloop van het spel"));
    PaintTextArea(text_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(text_);
}

void HistoryWindow::ShowLines(const std::deque<std::string>& lines)
{
    QStringList all;
    all.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        all.append(Q(line));
    text_->setPlainText(all.join(QLatin1Char('\n')));
    ScrollToNewest();
}

void HistoryWindow::AddLine(const std::string& line)
{
    // Follows the newest line unless the player has scrolled back to read.
    text_->appendPlainText(Q(line));
}

void HistoryWindow::BeforeShowing() { ScrollToNewest(); }

void HistoryWindow::ScrollToNewest()
{
    // The cursor too, where a screen reader starts reading.
    QTextCursor cursor = text_->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock);
    text_->setTextCursor(cursor);
    QScrollBar* bar = text_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

} // namespace vakora::ui
