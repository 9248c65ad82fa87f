#!/bin/bash
# The browser seat's figures: the page's size gzipped, the time from opening
# the link to the board, and from the host's step to the board, in headless
# Chromium against a headless host on loopback. Needs make web.
#   bash bench/web.sh BUILD [RUNS]
set -eu

build=$1
runs=${2:-3}
cd "$(dirname "$0")/.."
page="$build/web"
[ -f "$page/webseat.wasm" ] || { echo "no page in $page: make web" >&2; exit 1; }

total=0
for f in index.html page.css page.js webseat.js webseat.wasm icon.png; do
    size=$(stat -c %s "$page/$f")
    zipped=$(gzip -9 -c "$page/$f" | wc -c)
    total=$((total + zipped))
    printf '%-14s %8d bytes, %7d gzipped\n' "$f" "$size" "$zipped"
done
printf 'the page in all: %d bytes gzipped (aim: under 150 KB)\n' "$total"

server="$build/prosody-web-bench"
bash tests/web/prosody-web-start.sh "$server" "$build/tests/net/vakora-free-port" "$page" >/dev/null
trap 'bash tests/net/prosody-stop.sh "$server"' EXIT
for run in $(seq "$runs"); do
    printf 'run %d: ' "$run"
    node tests/web/browser-seat.mjs figures "$build/bin/vakora-straatrijk" "$server" src/web/node_modules
done
