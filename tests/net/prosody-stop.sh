#!/bin/bash
# Stops the Prosody that prosody-start.sh started in FOLDER; keeps its log.
set -u

dir=$1
pidfile="$dir/prosody.pid"
[ -f "$pidfile" ] || exit 0
pid=$(cat "$pidfile")
kill -TERM "$pid" 2>/dev/null || exit 0
for _ in $(seq 60); do
    kill -0 "$pid" 2>/dev/null || exit 0
    sleep 0.05
done
kill -KILL "$pid" 2>/dev/null
exit 0
