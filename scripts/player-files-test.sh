#!/bin/sh
# make test as a player who has played runs it: settings changed in
# Preferences beside the program and in the configuration home, an autosave
# and a saved game. The tests must pass all the same and leave every one of
# these files as it was.
# Usage: scripts/player-files-test.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
player=$(mktemp -d)
trap 'rm -rf "$player"' EXIT

make --no-print-directory build BUILD="$build"

# A home of a player's own for the run, so that nothing of this machine's
# user is touched even when a test misbehaves.
export HOME="$player/home" XDG_CONFIG_HOME="$player/home/.config" XDG_STATE_HOME="$player/home/.local/state"
mkdir -p "$XDG_CONFIG_HOME/vakora-straatrijk" "$XDG_STATE_HOME/vakora-straatrijk" "$HOME/Spellen"
settings='[Players]
Players=3
[Playernames]
name1=Anna
name2=Bram
name3=Cees
[Computer]
player2=1
level2=sterk
pace=0
[Online]
Remote3=1
'
beside="$build/bin/preferences.ini"
[ -e "$beside" ] && cp -p "$beside" "$player/kept.ini"
printf '%s' "$settings" >"$beside"
printf '%s' "$settings" >"$XDG_CONFIG_HOME/vakora-straatrijk/preferences.ini"
printf '[game]\nversion=1\n' >"$XDG_STATE_HOME/vakora-straatrijk/autosave.straatrijk"
printf '[game]\nversion=1\n' >"$HOME/Spellen/mijn.straatrijk"
files="$beside $XDG_CONFIG_HOME/vakora-straatrijk/preferences.ini $XDG_STATE_HOME/vakora-straatrijk/autosave.straatrijk $HOME/Spellen/mijn.straatrijk"
# shellcheck disable=SC2086
before=$(md5sum $files; ls -la --time-style=+%s%N $files)

status=0
make --no-print-directory test BUILD="$build" || status=$?

# shellcheck disable=SC2086
after=$(md5sum $files; ls -la --time-style=+%s%N $files)
if [ -e "$player/kept.ini" ]; then cp -p "$player/kept.ini" "$beside"; else rm -f "$beside"; fi
if [ "$before" != "$after" ]; then
    echo "player-files-test: the tests changed a player's file" >&2
    printf 'before:\n%s\nafter:\n%s\n' "$before" "$after" >&2
    exit 1
fi
[ "$status" -eq 0 ] || { echo "player-files-test: make test failed beside a player's files" >&2; exit "$status"; }
echo "player-files-test: every test passed and no player's file changed"
