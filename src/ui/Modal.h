#pragma once

#include <QDialog>
#include <QString>

#include <functional>

namespace vakora::ui {

// Every modal window of the game is shown through here, so that tests can
// answer a dialog without a running modal loop.
using ModalRunner = std::function<int(QDialog&)>;

int RunModal(QDialog& dialog);
// An empty runner restores the real modal loop.
void SetModalRunner(ModalRunner runner);

constexpr const char* GameTitle = "Vakora Straatrijk";

// An error box titled with the game's name.
void ShowErrorBox(QWidget* parent, const QString& text);

} // namespace vakora::ui
