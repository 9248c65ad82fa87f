#!/bin/sh
# The Debian package that make package built, installed as a user installs
# it: it installs with apt, the installed game answers, and it removes
# cleanly. Needs root.
# Usage: scripts/package-install-test.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
deb=$(ls "$build"/vakora-straatrijk_*.deb)
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "./$deb"
# Debian keeps games in /usr/games, which is on a player's PATH.
game=/usr/games/vakora-straatrijk
"$game" --version
"$game" --check-data
"$game" --simulate 2 >/dev/null
# The browser seat's page, when make web built it before the package.
if [ -f "$build/web/index.html" ]; then
    [ -f /usr/share/vakora-straatrijk/web/index.html ] && [ -f /usr/share/vakora-straatrijk/web/webseat.wasm ] ||
        { echo "package-install-test: the web page is not installed" >&2; exit 1; }
fi
apt-get remove -y -qq vakora-straatrijk
[ ! -e "$game" ] || { echo "package-install-test: the game stays after removal" >&2; exit 1; }
echo "package-install-test: the package installs, runs and removes"
