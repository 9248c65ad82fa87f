// Starts the game: makes the board window and runs the event loop. The
// board makes the other windows as it first needs them.
#include "Autosave.h"
#include "CheckDataCommand.h"
#include "DataFiles.h"
#include "SettingsLocation.h"
#include "SimulateCommand.h"
#include "StartupProbe.h"
#include "Fonts.h"
#include "Modal.h"
#include "Unit1.h"

#include <QApplication>

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Commands that need no window, so no display either.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--check-data")
        return vakora::RunCheckDataCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (!args.empty() && args[0] == "--simulate")
        return vakora::RunSimulateCommand({args.begin() + 1, args.end()}, std::cout, std::cerr, isatty(STDERR_FILENO));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vakora::ui::GameTitle));
    vakora::ui::InitResources();
    vakora::ui::InstallFonts();

    std::string folder;
    vakora::SettingsLocation settings;
    try {
        folder = vakora::ExecutableFolder();
        settings = vakora::LocateSettings(folder);
    } catch (const std::exception& e) {
        std::cerr << "vakora-straatrijk: " << e.what() << '\n';
        return 1;
    }

    using namespace vakora::ui;
    TForm1 form1(folder, settings);
    if (!form1.SetupError().empty()) {
        std::cerr << "vakora-straatrijk: " << form1.SetupError() << '\n';
        return 1;
    }
    // The game in progress is kept when the session ends, however it ends.
    form1.SetAutosavePath(vakora::AutosavePath());
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &form1, [&form1] { form1.AutosaveOnClose(); });
    if (args.size() == 1 && !args[0].empty() && args[0][0] != '-')
        form1.OpenAtStart(args[0]);
    // The board is mapped first; the splash takes its place at the first tick.
    InstallStartupProbe(&form1, QStringLiteral("Form8"));
    form1.show();
    return QApplication::exec();
}
