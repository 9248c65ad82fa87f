#!/bin/bash
# Figures of play across computers, on a Prosody of its own on loopback:
#   bench/online.sh BUILD GAMES
# The time of a question and its answer and of a step between two copies,
# then GAMES games at once, each a host and three joiners without a window:
# steps lost or repeated, the hosts' CPU time and the server's memory.
set -eu
build=$1
games=${2:-50}
here=$(cd "$(dirname "$0")/.." && pwd)
dir=$(readlink -f "$build")/prosody-bench
bash "$here/tests/net/prosody-start.sh" "$dir" "$build/bin/vakora-bench-free-port" $((games * 4)) >/dev/null
trap 'bash "$here/tests/net/prosody-stop.sh" "$dir" >/dev/null' EXIT
server=127.0.0.1:$(cat "$dir/port")
prosody_pid=$(cat "$dir/prosody.pid" 2>/dev/null || cat "$(readlink -f "$dir")/prosody.pid")

echo "== Between two copies on loopback (200 rounds)"
"$build/bin/vakora-net-latency" "$server" 200

work=$(mktemp -d)
program=$build/bin/vakora-straatrijk
for n in $(seq $((games * 4))); do echo "player${n}pw" >"$work/player$n.pw"; done

echo "== $games games at once, each a host and three joiners"
start=$(date +%s%N)
(
    for g in $(seq "$games"); do
        h=$((4 * g - 3))
        "$program" --host "player$h@localhost" --password-file "$work/player$h.pw" --server "$server" \
            --policies computer,remote,remote,remote --seed "$g" >"$work/host$g.out" 2>"$work/host$g.err" &
    done
    wait
    # The hosts' CPU time, user and system, summed over all of them.
    times >"$work/host-cpu"
) &
hosts=$!
for g in $(seq "$games"); do
    for _ in $(seq 200); do
        [ -s "$work/host$g.out" ] && break
        sleep 0.05
    done
    invitation=$(head -n 1 "$work/host$g.out")
    for j in 1 2 3; do
        n=$((4 * g - 3 + j))
        "$program" --join "player$n@localhost" --password-file "$work/player$n.pw" --server "$server" \
            "$invitation" >"$work/join$g-$j.out" 2>"$work/join$g-$j.err" &
    done
done
wait "$hosts"
wait
end=$(date +%s%N)

finished=$(grep -l "^Turns to a winner" "$work"/host*.out | wc -l)
taken=$(grep -h "^Taken over by the computer:" "$work"/host*.out | grep -vc ": none$" || true)
lost=$(cat "$work"/join*.err | grep -c "steps went missing" || true)
repeated=$(cat "$work"/join*.err | grep -c "came twice" || true)
memory=$(grep -E "VmHWM|VmRSS" "/proc/$prosody_pid/status" | tr -s ' \t' ' ' | tr '\n' ' ')
echo "games finished: $finished of $games, seats taken over: $taken"
echo "steps lost: $lost, repeated: $repeated"
echo "wall time: $(((end - start) / 1000000)) ms"
echo "hosts' CPU (user, system), all $games together: $(tail -n 1 "$work/host-cpu")"
echo "Prosody memory: $memory"
rm -rf "$work"
