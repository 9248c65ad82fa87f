#include "QtDutch.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace vakora::ui {

bool LoadQtDutch(QTranslator& translator)
{
    // Dutch whatever the desktop's language: the game speaks nothing else.
    return translator.load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace vakora::ui
