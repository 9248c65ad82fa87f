#!/bin/sh
# Installs the Debian packages the build, the tests and the game need,
# but only when some are missing. Runs apt-get as root or through sudo.
set -eu

PACKAGES="
  make g++ cmake pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xauth
  at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi
  prosody libgloox-dev zlib1g-dev qtkeychain-qt6-dev
  dpkg-dev file desktop-file-utils appstream shared-mime-info lintian mandoc
  fonts-roboto-unhinted fonts-paratype fonts-lato fonts-go fonts-liberation2
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "These packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
