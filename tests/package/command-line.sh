#!/bin/sh
# The real program's answers to its command line, with no display at all:
# a line that is wrong must not try to open a window.
# Usage: command-line.sh PROGRAM MANPAGE
set -u
manpage=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp) err=$(mktemp) copy=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$copy"' EXIT
failed=0

# A copy of the program with its own data and home: the program keeps its
# settings beside itself, where a player's game may have left theirs.
from=$(dirname "$1")
for f in "$from"/vakora-straatrijk "$from"/*.so; do
    ln "$f" "$copy/" 2>/dev/null || cp "$f" "$copy/"
done
for f in "$from"/*.ini "$from"/*.txt "$from"/*.bmp "$from"/*.html; do
    [ "$(basename "$f")" = preferences.ini ] || cp "$f" "$copy/"
done
export HOME="$copy/home" XDG_CONFIG_HOME="$copy/home/.config" XDG_STATE_HOME="$copy/home/.local/state" \
    XDG_DATA_HOME="$copy/home/.local/share"
mkdir -p "$HOME"
program=$copy/vakora-straatrijk

fail() { echo "FAIL: $*"; failed=1; }

# expect STATUS STREAM PATTERN -- ARGS...: exit status, and PATTERN (grep -E)
# on the one stream that may hold anything.
expect() {
    status=$1 stream=$2 pattern=$3
    shift 4
    "$program" "$@" >"$out" 2>"$err"
    got=$?
    [ "$got" -eq "$status" ] || fail "'$*' exits $got, not $status"
    if [ "$stream" = out ]; then
        [ -s "$err" ] && fail "'$*' writes to stderr: $(cat "$err")"
        grep -Eq -- "$pattern" "$out" || fail "'$*' does not print /$pattern/: $(cat "$out")"
    else
        [ -s "$out" ] && fail "'$*' writes to stdout: $(cat "$out")"
        [ "$(wc -l <"$err")" -eq 1 ] || fail "'$*' writes not one line: $(cat "$err")"
        grep -Eq -- "$pattern" "$err" || fail "'$*' does not say /$pattern/: $(cat "$err")"
        grep -q -- "--help" "$err" || fail "'$*' gives no hint to --help: $(cat "$err")"
    fi
}

expect 0 out '^Usage: vakora-straatrijk' -- --help
expect 0 out '^Usage: vakora-straatrijk' -- -h
expect 0 out '^This copy uses /.*/preferences.ini$' -- --help
expect 0 out '^Usage: vakora-straatrijk' -- --turbo --help
expect 0 out '^vakora-straatrijk [0-9]+\.[0-9]+' -- --version
# The GNU form of --version: the version alone on the first line, then the
# copyright, the licence and the warranty.
"$program" --version >"$out"
head -n 1 "$out" | grep -Eqx 'vakora-straatrijk [0-9]+(\.[0-9]+)+' || fail "--version's first line: $(head -n 1 "$out")"
grep -q '^Copyright (C) [0-9]' "$out" || fail "--version names no copyright"
grep -q 'GPLv3+' "$out" || fail "--version names no licence"
grep -q 'There is NO WARRANTY' "$out" || fail "--version says nothing of the warranty"
expect 2 err "unknown option '--turbo'" -- --turbo
expect 2 err "unknown option '-x'" -- spel.straatrijk -x
expect 2 err "one saved game at a time" -- a.straatrijk b.straatrijk
expect 2 err "must come first" -- spel.straatrijk --simulate 5
expect 2 err "--simulate wants the number of games" -- --simulate
expect 2 err "--seed wants a value" -- --simulate 5 --seed
expect 2 err "unknown option '--turbo'" -- --simulate 5 --turbo
expect 2 err "unknown option '--turbo'" -- --check-data --turbo

# No folder means the program's own.
for command in --simulate --check-data; do
    set -- "$command"
    [ "$command" = --simulate ] && set -- --simulate 3
    implicit=$("$program" "$@" 2>&1; echo "exit $?")
    explicit=$("$program" "$@" "$copy/" 2>&1; echo "exit $?")
    [ "$implicit" = "$explicit" ] || fail "'$*' without a folder differs from '$* $copy/'"
    echo "$implicit" | grep -q 'exit 0' || fail "'$*' fails: $implicit"
done
[ -e "$copy/preferences.ini" ] && fail "a command wrote preferences.ini"

# man tools read the page's date; mandoc says so where it is installed.
if command -v mandoc >/dev/null; then
    lint=$(mandoc -T lint -W warning "$manpage" 2>&1)
    [ -z "$lint" ] || fail "mandoc: $lint"
fi

# The manual page tells of every option --help names.
for option in $("$program" --help | grep -Eo -- '--[a-z][a-z-]*' | sort -u); do
    escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    grep -q -- "$escaped" "$manpage" || fail "the manual page does not mention $option"
done

exit $failed
