#include "Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QStringList>

#include <cstddef>
#include <iterator>

// Outside any namespace, as the resource system wants it.
static void InitArtResources() { Q_INIT_RESOURCE(art); }

namespace vakora::ui {

void InitResources() { InitArtResources(); }

void SetGameIcon()
{
    // The sizes task bars and window lists ask for; the window system is
    // sent each of them, so the largest stays out.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

namespace {
struct FontFile {
    const char* family;
    const char* path;
};

// Debian's free faces. The laid-out names are never left to fontconfig,
// since with some packages present it maps "Impact" to a symbol font.
constexpr FontFile FontFiles[] = {
    {"Roboto Condensed", "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"},
    {"Roboto Condensed", "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"},
    {"PT Serif", "/usr/share/fonts/truetype/paratype/PTF55F.ttf"},
    {"PT Serif", "/usr/share/fonts/truetype/paratype/PTF75F.ttf"},
    {"Lato Black", "/usr/share/fonts/truetype/lato/Lato-Black.ttf"},
    {"Go Mono", "/usr/share/fonts/fonts-go/Go-Mono.ttf"},
    {"Go Mono", "/usr/share/fonts/fonts-go/Go-Mono-Bold.ttf"},
    {"Liberation Sans", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
    {"Liberation Sans", "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
};

struct Mapping {
    const char* laidOut;
    QStringList replacements;
};

const Mapping Mappings[] = {
    {"Impact", {"Roboto Condensed", "PT Sans Narrow", "DejaVu Sans Condensed"}},
    {"Haettenschweiler", {"Roboto Condensed", "PT Sans Narrow", "DejaVu Sans Condensed"}},
    {"Georgia", {"PT Serif", "DejaVu Serif"}},
    {"Tahoma", {"Liberation Sans", "DejaVu Sans"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Arial Black", {"Lato Black", "Lato", "DejaVu Sans"}},
    {"Lucida Console", {"Go Mono", "DejaVu Sans Mono"}},
};

constexpr std::size_t DefaultMapping = 3;

// The first replacement of each mapping that is installed, once known.
// Given a list of families, Qt asks fontconfig at once for the fallbacks of
// every face, some milliseconds each at start-up; given the one it would
// pick anyway, only when a character is missing.
QString Installed[std::size(Mappings)];

std::size_t MappingFor(const QString& family)
{
    for (std::size_t i = 0; i < std::size(Mappings); ++i) {
        if (family == QLatin1String(Mappings[i].laidOut))
            return i;
    }
    return DefaultMapping;
}
} // namespace

void InstallFonts()
{
    // Only families fontconfig lacks: adding faces it already lists costs
    // some milliseconds at start-up and changes nothing on the screen.
    QStringList known = QFontDatabase::families();
    bool added = false;
    for (const auto& f : FontFiles) {
        if (!known.contains(QLatin1String(f.family)))
            added = QFontDatabase::addApplicationFont(QString::fromLatin1(f.path)) >= 0 || added;
    }
    if (added)
        known = QFontDatabase::families();
    for (std::size_t i = 0; i < std::size(Mappings); ++i) {
        Installed[i].clear();
        for (const QString& family : Mappings[i].replacements) {
            if (known.contains(family)) {
                Installed[i] = family;
                break;
            }
        }
    }
}

QFont GameFont(const QString& family, int pixelHeight, bool bold)
{
    // Pick the replacement face by its own family name, so that no font
    // matching can swap it for another.
    QFont font;
    const std::size_t mapping = MappingFor(family);
    if (Installed[mapping].isEmpty())
        font.setFamilies(Mappings[mapping].replacements);
    else
        font.setFamily(Installed[mapping]);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    if (family == QLatin1String("Arial Black"))
        font.setWeight(QFont::Black);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont WindowFont() { return GameFont(QStringLiteral("MS Sans Serif"), 11); }

} // namespace vakora::ui
