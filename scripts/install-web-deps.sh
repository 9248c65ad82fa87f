#!/bin/sh
# Installs what the browser seat's page needs to build and be tested, but
# only what is missing: Debian's emscripten, Chromium and node, and the npm
# packages pinned in src/web/package-lock.json (the XMPP client, esbuild,
# and playwright-core, which drives Debian's Chromium and downloads no
# browser). Runs apt-get as root or through sudo.
set -eu

cd "$(dirname "$0")/.."
# --build-only: what make web needs, without the browser the tests drive.
PACKAGES="emscripten binaryen"
[ "${1:-}" = "--build-only" ] || PACKAGES="$PACKAGES chromium"
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES nodejs npm"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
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
fi

# Exactly the locked versions; esbuild runs from its platform package, so
# no install script is needed.
if ! [ -d src/web/node_modules/@xmpp/client ] || ! [ -d src/web/node_modules/playwright-core ] ||
    [ src/web/package-lock.json -nt src/web/node_modules/.package-lock.json ]; then
    npm ci --prefix src/web --no-audit --no-fund --ignore-scripts
fi
