#!/bin/sh
# The real program's answers to its command line, with no display at all:
# a line that is wrong must not try to open a window.
# Usage: command-line.sh PROGRAM MANPAGE
set -u
program=$1
manpage=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0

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
expect 2 err "unknown option '--turbo'" -- --turbo
expect 2 err "unknown option '-x'" -- spel.straatrijk -x
expect 2 err "one saved game at a time" -- a.straatrijk b.straatrijk
expect 2 err "must come first" -- spel.straatrijk --simulate 5
expect 2 err "--simulate wants the number of games" -- --simulate
expect 2 err "--seed wants a value" -- --simulate 5 --seed
expect 2 err "unknown option '--turbo'" -- --simulate 5 --turbo
expect 2 err "unknown option '--turbo'" -- --check-data --turbo

# The manual page tells of every option --help names.
for option in $("$program" --help | grep -Eo -- '--[a-z][a-z-]*' | sort -u); do
    escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    grep -q -- "$escaped" "$manpage" || fail "the manual page does not mention $option"
done

exit $failed
