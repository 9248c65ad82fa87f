#!/bin/sh
# Start-up time and peak memory of the game beside a minimal Qt window,
# both under one virtual X server.  Usage: bench/startup.sh BUILD_DIR [RUNS]
set -eu
build=${1:?usage: startup.sh BUILD_DIR [RUNS]}
runs=${2:-15}
bin=$build/bin
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "startup.sh: xvfb-run is missing (Debian package xvfb)" >&2
    exit 1
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bin/vakora-startup-driver" "$runs" "$bin/vakora-straatrijk" "$bin/vakora-minimal-window"
