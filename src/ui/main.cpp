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

#include "BoardWindow.h"
#include "Fonts.h"
#include "Modal.h"
#include "QtDutch.h"
#include "SplashScreen.h"

#include <QApplication>
#include <QTranslator>

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Commands that need no window, so no display either.
    const vakora::CommandLine line = vakora::ParseCommandLine({argv + 1, argv + argc});
    switch (line.mode) {
    case vakora::CommandMode::CheckData:
        return vakora::RunCheckDataCommand(line.commandArgs, std::cout, std::cerr);
    case vakora::CommandMode::Simulate:
        return vakora::RunSimulateCommand(line.commandArgs, std::cout, std::cerr, isatty(STDERR_FILENO));
    case vakora::CommandMode::Host:
        return vakora::net::RunHostCommand(line.commandArgs, std::cout, std::cerr);
    case vakora::CommandMode::Join:
        return vakora::net::RunJoinCommand(line.commandArgs, std::cout, std::cerr);
    case vakora::CommandMode::Help: {
        // Where this copy keeps its settings, when that can be told.
        std::string settingsPath;
        try {
            const std::string program = vakora::ExecutableFolder();
            settingsPath = vakora::LocateSettingsOfUser(program, vakora::DataFolder(program)).path;
        } catch (const std::exception&) {
        }
        std::cout << vakora::UsageText(settingsPath);
        return 0;
    }
    case vakora::CommandMode::Version:
        std::cout << vakora::VersionText();
        return 0;
    case vakora::CommandMode::Error:
        std::cerr << "vakora-straatrijk: " << line.error << vakora::HelpHint << '\n';
        return 2;
    case vakora::CommandMode::Game:
        break;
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
        std::cerr << "vakora-straatrijk: " << e.what() << '\n';
        return 1;
    }

    using namespace vakora::ui;
    BoardWindow board(folder, settings);
    if (!board.SetupError().empty()) {
        std::cerr << "vakora-straatrijk: " << board.SetupError() << '\n';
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
