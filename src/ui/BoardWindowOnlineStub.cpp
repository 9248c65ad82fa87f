// STAND-IN, to be deleted on merging the board's host and joiner modes,
// which define these three for real (and drop this file from CMakeLists.txt).
#include "BoardWindow.h"

namespace vakora::ui {

bool BoardWindow::HostOnline(const net::HostOptions&) { return false; }
bool BoardWindow::JoinOnline(const net::JoinOptions&) { return false; }
const net::HostSession* BoardWindow::Hosting() const { return nullptr; }

} // namespace vakora::ui
