#!/bin/sh
# The real game under a display, a D-Bus session and the AT-SPI registry,
# read by screen-reader.py as a screen reader reads it. Skipped (77) only
# where the AT-SPI packages are missing.
# Usage: screen-reader.sh PROGRAM
set -eu
here=$(dirname "$0")
if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! command -v dbus-run-session >/dev/null 2>&1 ||
    ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "screen-reader: skipped, AT-SPI is missing (at-spi2-core, gir1.2-atspi-2.0, python3-gi)"
    exit 77
fi

# A copy of the program with its own data and home: it keeps its settings
# beside itself, where a player's game may have left theirs.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
from=$(dirname "$1")
for f in "$from"/vakora-straatrijk "$from"/*.so; do
    ln "$f" "$copy/" 2>/dev/null || cp "$f" "$copy/"
done
for f in "$from"/*.ini "$from"/*.txt "$from"/*.bmp "$from"/*.html; do
    [ "$(basename "$f")" = preferences.ini ] || cp "$f" "$copy/"
done
export HOME="$copy/home" XDG_CONFIG_HOME="$copy/home/.config" XDG_STATE_HOME="$copy/home/.local/state" \
    XDG_DATA_HOME="$copy/home/.local/share" XDG_CACHE_HOME="$copy/home/.cache" XDG_RUNTIME_DIR="$copy/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Qt's bridge to AT-SPI lives in its X11 platform, and talks only when
# asked to or when a screen reader runs.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xvfb-run -a -s "-screen 0 1600x1000x24" \
    dbus-run-session -- /usr/bin/python3 "$here/screen-reader.py" "$copy/vakora-straatrijk"
