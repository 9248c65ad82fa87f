#!/bin/sh
# Builds the fuzzers with clang and runs each on a copy of its seed corpus
# for FUZZ_SECONDS (30) seconds. Exits with libFuzzer's code when a fuzzer
# finds something; the input that did it is kept in build-fuzz/findings/.
# Needs neither a display nor Qt.
set -eu

cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-30}
FUZZERS="ini rent save protocol"

cmake -S . -B "$BUILD" -DVAKORA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=""
for name in $FUZZERS; do
    targets="$targets --target fuzz_$name"
done
# shellcheck disable=SC2086
cmake --build "$BUILD" $targets -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
findings="$BUILD/findings"
mkdir -p "$findings"

status=0
failed=""
for name in $FUZZERS; do
    mkdir -p "$scratch/$name"
    cp fuzz/corpus/"$name"/* "$scratch/$name/"
    echo "== fuzz_$name: ${SECONDS_EACH}s"
    code=0
    "$BUILD/bin/fuzz_$name" "$scratch/$name" \
        -dict="fuzz/$name.dict" -max_len=8192 \
        -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="$findings/fuzz_$name-" -print_final_stats=1 || code=$?
    if [ "$code" -ne 0 ]; then
        echo "== fuzz_$name found a problem (exit $code); input kept in $findings/" >&2
        failed="$failed fuzz_$name"
        [ "$status" -eq 0 ] && status=$code
    else
        echo "== fuzz_$name: nothing found"
    fi
done

if [ "$status" -ne 0 ]; then
    echo "Fuzzing failed:$failed" >&2
fi
exit "$status"
