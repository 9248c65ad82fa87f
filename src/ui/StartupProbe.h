#pragma once

class QString;
class QWidget;

namespace vakora::ui {

// For start-up timing: with VAKORA_STARTUP_PROBE set, writes "mapped" to
// stdout when the window `mapped` is first put on the screen, then "shown"
// once the first painting of the window named `shownName` is on the screen,
// and quits the application. Without it, does nothing.
void InstallStartupProbe(QWidget* mapped, const QString& shownName);

} // namespace vakora::ui
