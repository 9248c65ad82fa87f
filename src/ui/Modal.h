#pragma once

#include <QDialog>
#include <QString>

#include <functional>

namespace vakora::ui {

// Every modal window of the game is shown through here, so that tests can
// answer a dialog without a running modal loop.
using ModalRunner = std::function<int(QDialog&)>;

// Waits for the dialog's answer. It holds the input of every other window
// of the game, as a modal window does, but not the window system's close
// requests: the board's close box ends the program while it waits.
int RunModal(QDialog& dialog);
// The innermost window RunModal waits for; none when it waits for none.
QDialog* OpenModal();
// Shows a window that ends by itself with result after ms, unless someone
// ends it sooner, and waits for its end. It only shows what was decided, so
// it holds no other window: the rest of the game stays open to the player,
// the board's close box too.
int ShowFor(QDialog& dialog, int ms, int result);
// An empty runner restores the real modal loop.
void SetModalRunner(ModalRunner runner);

// A file the player picks in a file dialog, to open a game from or save it
// to; empty when none. Tests answer through SetFileChooser.
enum class FileChoice { Open, Save };
using FileChooser = std::function<QString(FileChoice, QWidget* parent, const QString& folder)>;
QString ChooseFile(FileChoice choice, QWidget* parent, const QString& folder);
void SetFileChooser(FileChooser chooser);

constexpr const char* GameTitle = "Vakora Straatrijk";

// An error box titled with the game's name.
void ShowErrorBox(QWidget* parent, const QString& text);

} // namespace vakora::ui
