#pragma once

class QWidget;

namespace vakora::ui {

// For start-up timing: with VAKORA_STARTUP_PROBE set, writes "shown" to
// stdout once the window has first been painted and quits the application.
// Without it, does nothing.
void InstallStartupProbe(QWidget* window);

} // namespace vakora::ui
