// How long the board window takes to paint itself whole in full screen on a
// 2560 x 1600 screen, and one step of a drag of the window's edge: the board
// laid out at the new size, then painted. Under 8 ms a drag keeps up with a
// screen of 60 frames a second.
#include "BoardWindow.h"
#include "Fonts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace vakora {
namespace {

constexpr QSize Screen{2560, 1600};

// The board window on a copy of the shipped data in a folder of its own,
// with its settings there: the player's files are not touched.
struct Board {
    QTemporaryDir folder;
    std::optional<ui::BoardWindow> form;

    Board()
    {
        const QDir data(QStringLiteral(VAKORA_BENCH_DATA_DIR));
        for (const QString& name : data.entryList(QDir::Files))
            QFile::copy(data.filePath(name), folder.filePath(name));
        const std::string path = folder.path().toStdString() + "/";
        form.emplace(path, SettingsIn(path));
        form->SplashTimer()->stop();
        form->show();
        QApplication::processEvents();
    }
};

void BM_FullRepaintInFullScreen(benchmark::State& state)
{
    Board board;
    ui::BoardWindow& form = *board.form;
    form.findChild<QAction*>(QStringLiteral("Fullscreen1"))->trigger();
    QApplication::processEvents();
    if (!form.geometry().contains(QRect(QPoint(), Screen))) {
        state.SkipWithError("the window does not cover the screen");
        return;
    }
    QImage screen(form.size(), QImage::Format_ARGB32_Premultiplied);
    // Into an image of the screen's own: the same painting of every control,
    // whatever the platform does with a window's buffer.
    for (auto _ : state)
        form.render(&screen);
    state.counters["scale"] = form.BoardScale();
}
BENCHMARK(BM_FullRepaintInFullScreen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Between two sizes a few pixels apart, as the edge passes under the mouse.
void BM_DragStepNearFullScreen(benchmark::State& state)
{
    Board board;
    ui::BoardWindow& form = *board.form;
    const QSize sizes[] = {Screen - QSize(0, 40), Screen - QSize(7, 45)};
    QImage screen(Screen, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        form.resize(sizes[++step % 2]);
        QApplication::processEvents();
        form.render(&screen);
    }
    state.counters["scale"] = form.BoardScale();
}
BENCHMARK(BM_DragStepNearFullScreen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
} // namespace vakora

int main(int argc, char** argv)
{
    // A screen of that size whatever this machine has, and a home of this
    // run's own for whatever the game keeps.
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        setenv(name, home.path().toLocal8Bit().constData(), 1);
    QTemporaryFile screens(QDir::temp().filePath(QStringLiteral("vakora-screens-XXXXXX.json")));
    if (!screens.open())
        return 2;
    screens.write(R"({"screens": [{"name": "Groot", "x": 0, "y": 0, "width": 2560, "height": 1600,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    const QByteArray platform = "offscreen:configfile=" + screens.fileName().toLocal8Bit();
    setenv("QT_QPA_PLATFORM", platform.constData(), 1);
    QApplication app(argc, argv);
    vakora::ui::InitResources();
    vakora::ui::InstallFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
