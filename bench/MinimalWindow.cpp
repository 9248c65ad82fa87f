// A yardstick for start-up: about the least a Qt Widgets window of the
// board's size and widget count costs. Nothing here is tuned.
#include "StartupProbe.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(780, 700);
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&Restart"));
    game->addAction(QStringLiteral("&Preferences"));
    game->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto* central = new QWidget(&window);
    window.setCentralWidget(central);

    // Forty framed squares around the edge, each with a caption: 80 widgets.
    constexpr int Side = 60;
    for (int n = 0; n < 40; ++n) {
        const int edge = n / 10;
        const int along = n % 10;
        const int x = edge == 0 ? along * Side : edge == 1 ? 10 * Side : edge == 2 ? (10 - along) * Side : 0;
        const int y = edge == 0 ? 0 : edge == 1 ? along * Side : edge == 2 ? 10 * Side : (10 - along) * Side;
        auto* square = new QFrame(central);
        square->setFrameShape(QFrame::Box);
        square->setGeometry(x, y, Side, Side);
        square->setAutoFillBackground(true);
        QPalette palette = square->palette();
        palette.setColor(QPalette::Window, QColor(0xAE, 0xEE, 0xC5));
        square->setPalette(palette);
        auto* caption = new QLabel(QStringLiteral("Straat %1").arg(n + 1), square);
        caption->setGeometry(2, 2, Side - 4, 14);
    }
    // Twenty labels in the middle: money fields, names, buttons' captions.
    for (int n = 0; n < 20; ++n) {
        auto* label = new QLabel(QStringLiteral("Label%1").arg(n + 1), central);
        label->setGeometry(80 + (n % 4) * 120, 80 + (n / 4) * 80, 110, 20);
    }

    window.setObjectName(QStringLiteral("MinimalWindow"));
    vakora::ui::InstallStartupProbe(&window, window.objectName());
    window.show();
    return QApplication::exec();
}
