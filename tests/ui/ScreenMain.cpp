// The window tests that need a screen as large as today's: 2560 x 1600, as
// a file of the test's own tells the offscreen platform, at the pixel
// ratio the build gives.
#include "Fonts.h"

#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    QTemporaryFile screens(QStringLiteral("vakora-screens-XXXXXX.json"));
    if (!screens.open())
        return 2;
    screens.write(R"({"screens": [{"name": "Groot", "x": 0, "y": 0, "width": 2560, "height": 1600,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    const QByteArray platform = "offscreen:configfile=" + screens.fileName().toLocal8Bit();
    setenv("QT_QPA_PLATFORM", platform.constData(), 1);
#ifdef VAKORA_SCALE_FACTOR
    setenv("QT_SCALE_FACTOR", VAKORA_SCALE_FACTOR, 1);
#endif
    QApplication app(argc, argv);
    vakora::ui::InitResources();
    vakora::ui::SetGameIcon();
    vakora::ui::InstallFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
