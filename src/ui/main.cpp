// Starts the game: makes the board window and runs the event loop. The
// board makes the other windows as it first needs them.
#include "Autosave.h"
#include "CheckDataCommand.h"
#include "CommandLine.h"
#include "DataFiles.h"
#include "OnlineCommands.h"
#include "SettingsLocation.h"
#include "SimulateCommand.h"
#include "StartupProbe.h"
#include "StdioStream.h"

#include "BoardWindow.h"
#include "Fonts.h"
#include "Modal.h"
#include "QtDutch.h"
#include "SplashScreen.h"

#include <QApplication>
#include <QTranslator>

#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The commands that need no window, so no display either.
int RunCommand(const vakora::CommandLine& line, std::ostream& out, std::ostream& err)
{
    switch (line.mode) {
    case vakora::CommandMode::CheckData:
        return vakora::RunCheckDataCommand(line.commandArgs, out, err);
    case vakora::CommandMode::Simulate:
        return vakora::RunSimulateCommand(line.commandArgs, out, err, isatty(STDERR_FILENO));
    case vakora::CommandMode::Host:
        return vakora::net::RunHostCommand(line.commandArgs, out, err);
    case vakora::CommandMode::Join:
        return vakora::net::RunJoinCommand(line.commandArgs, out, err);
    case vakora::CommandMode::Help: {
        // Where this copy keeps its settings, when that can be told.
        std::string settingsPath;
        try {
            const std::string program = vakora::ExecutableFolder();
            settingsPath = vakora::LocateSettingsOfUser(program, vakora::DataFolder(program)).path;
        } catch (const std::exception&) {
        }
        out << vakora::UsageText(settingsPath);
        return 0;
    }
    case vakora::CommandMode::Version:
        out << vakora::VersionText();
        return 0;
    case vakora::CommandMode::Error:
    case vakora::CommandMode::Game:
        break;
    }
    err << "vakora-straatrijk: " << line.error << vakora::HelpHint << '\n';
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const vakora::CommandLine line = vakora::ParseCommandLine({argv + 1, argv + argc});
    if (line.mode != vakora::CommandMode::Game) {
        // Made only here: a game at one window sets up no C++ streams.
        vakora::StdioStream out(stdout);
        vakora::StdioStream err(stderr);
        return RunCommand(line, out, err);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vakora::ui::GameTitle));
    vakora::ui::InitResources();
    vakora::ui::SetGameIcon();
    vakora::ui::InstallFonts();
    // Without it Qt's own buttons and menus stay English; the game plays the same.
    QTranslator qtDutch;
    if (vakora::ui::LoadQtDutch(qtDutch))
        QApplication::installTranslator(&qtDutch);

    std::string folder;
    vakora::SettingsLocation settings;
    try {
        const std::string program = vakora::ExecutableFolder();
        folder = vakora::DataFolder(program);
        settings = vakora::LocateSettingsOfUser(program, folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vakora-straatrijk: %s\n", e.what());
        return 1;
    }

    using namespace vakora::ui;
    BoardWindow board(folder, settings);
    if (!board.SetupError().empty()) {
        std::fprintf(stderr, "vakora-straatrijk: %s\n", board.SetupError().c_str());
        return 1;
    }
    // The game in progress is kept when the session ends, however it ends.
    board.SetAutosavePath(vakora::AutosavePath());
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &board, [&board] { board.AutosaveOnClose(); });
    if (line.openFile)
        board.OpenAtStart(*line.openFile);
    // The board is mapped first; the splash takes its place at the first tick.
    InstallStartupProbe(&board, QString::fromLatin1(SplashScreen::Name));
    board.show();
    return QApplication::exec();
}
