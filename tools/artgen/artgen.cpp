// Draws the game's artwork. Usage: artgen OUTDIR_ART OUTDIR_DATA [OUTDIR_PACKAGING]
#include "art.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Fonts and painting need a GUI platform, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: artgen OUTDIR_ART OUTDIR_DATA [OUTDIR_PACKAGING]\n");
        return 2;
    }
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (!QDir().mkpath(args[i])) {
            std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(args[i]));
            return 1;
        }
    }
    QString error;
    if (!art::loadFonts(&error)) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return 1;
    }
    const bool ok = art::writeSprites(args[1], args[2]) &&
                    art::writeScenes(args[1], args.size() == 4 ? args[3] : QString());
    return ok ? 0 : 1;
}
