#pragma once

class QTranslator;

namespace vakora::ui {

// Qt's own texts in Dutch, as the rest of the game: standard buttons, the
// file dialog, the menus of text fields. Loads the translation Qt installs
// beside itself; false, with nothing loaded, when it is not there.
bool LoadQtDutch(QTranslator& translator);

} // namespace vakora::ui
