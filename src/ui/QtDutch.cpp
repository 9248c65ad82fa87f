#include "QtDutch.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vakora::ui {

bool LoadQtDutch(QTranslator& translator)
{
    // Dutch whatever the desktop's language: the game speaks nothing else,
    // and its file dialog's dates and kinds of file follow.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    return translator.load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace vakora::ui
