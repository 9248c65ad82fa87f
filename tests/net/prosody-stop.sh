#!/bin/bash
# Stops the Prosody that prosody-start.sh started in FOLDER, or those in
# each FOLDER given; keeps their logs.
set -u

pids=()
for dir in "$@"; do
    pidfile="$dir/prosody.pid"
    [ -f "$pidfile" ] || continue
    pid=$(cat "$pidfile")
    kill -TERM "$pid" 2>/dev/null && pids+=("$pid")
done
for pid in "${pids[@]}"; do
    for _ in $(seq 60); do
        kill -0 "$pid" 2>/dev/null || continue 2
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null
done
exit 0
