#!/bin/sh
# Builds the browser seat's page into OUT (default build/web): index.html,
# page.css, page.js (bundled by esbuild) and webseat.js/.wasm (the game's
# C++ by emscripten, at -Os with exceptions). Needs scripts/install-web-deps.sh.
set -eu

cd "$(dirname "$0")/.."
OUT=$(mkdir -p "${1:-build/web}" && cd "${1:-build/web}" && pwd)
JOBS=${JOBS:-4}
# Debian's emscripten finds its acorn among Debian's node modules.
export NODE_PATH=/usr/share/nodejs

for tool in em++; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: sh scripts/install-web-deps.sh" >&2; exit 1; }
done
[ -x src/web/node_modules/.bin/esbuild ] || { echo "esbuild is missing: sh scripts/install-web-deps.sh" >&2; exit 1; }

# What the page runs of the game: the rules, the saved-game reader, the
# protocol, the mirror and the joiner's session; no file, no socket, no thread.
SOURCES="
src/rules/GameState.cpp src/rules/Game.cpp src/rules/Messages.cpp src/rules/Texts.cpp src/rules/Turn.cpp
src/rules/Movement.cpp src/rules/Streets.cpp src/rules/Building.cpp src/rules/Rent.cpp src/rules/RentRule.cpp
src/rules/Dice.cpp src/rules/PersonSeat.cpp src/rules/Places.cpp src/rules/WholeGame.cpp src/rules/NewGame.cpp
src/rules/History.cpp
src/setup/ChatAddress.cpp src/setup/TextEncoding.cpp src/setup/IniDocument.cpp src/setup/IntegerForm.cpp
src/setup/ComputerLevel.cpp src/setup/RentFile.cpp
src/save/SavedGameParse.cpp src/save/SavedGameText.cpp
src/net/Decode.cpp src/net/Facts.cpp src/net/Invitation.cpp src/net/Protocol.cpp src/net/WireText.cpp
src/net/ViewMirror.cpp src/net/JoinSession.cpp src/net/LinkEvents.cpp src/net/RandomWord.cpp
src/web/WebSeat.cpp src/web/PageJson.cpp
"
FLAGS="-std=c++20 -Os -fexceptions -Wall -Wextra -Werror -Isrc/rules -Isrc/setup -Isrc/save -Isrc/net -Isrc/web"

mkdir -p "$OUT/obj"
# An object is made again when its source or any header is newer.
HEADER=$(ls -t src/rules/*.h src/setup/*.h src/save/*.h src/net/*.h src/web/*.h | head -n 1)
# One compiler a file, JOBS at a time: a single em++ call takes four times as long.
echo $SOURCES | tr ' ' '\n' | xargs -P "$JOBS" -I{} sh -c \
    'o="$1/obj/$(echo "$2" | tr / _).o"; [ "$o" -nt "$2" ] && [ "$o" -nt "$4" ] || em++ $3 -c "$2" -o "$o"' \
    sh "$OUT" {} "$FLAGS" "$HEADER"
OBJECTS=$(for s in $SOURCES; do echo "$OUT/obj/$(echo "$s" | tr / _).o"; done)
# shellcheck disable=SC2086
em++ -Os -fexceptions $OBJECTS -o "$OUT/webseat.js" \
    -sMODULARIZE -sEXPORT_NAME=WebSeat -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH -sDYNAMIC_EXECUTION=0 \
    -sEXPORTED_RUNTIME_METHODS=ccall -sEXPORTED_FUNCTIONS=_ws_open,_ws_start,_ws_event,_ws_press,_ws_answer,_ws_leave

src/web/node_modules/.bin/esbuild src/web/page.js --bundle --format=esm --platform=browser --target=chrome110,firefox115,safari16 \
    --minify --alias:node:dns=./src/web/shim-dns.js --outfile="$OUT/page.js" --log-level=warning
cp src/web/index.html src/web/page.css "$OUT/"
cp packaging/icons/vakora-straatrijk-32.png "$OUT/icon.png"
