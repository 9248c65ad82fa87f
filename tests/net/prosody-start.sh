#!/bin/bash
# Starts a throw-away Prosody on loopback for the network tests:
#   prosody-start.sh FOLDER FREE-PORT-HELPER [EXTRA]
# FOLDER is wiped and then holds the configuration, the accounts, the
# server's log and the file "port" that the tests read. Accounts host,
# seat2, seat3, seat4 and rogue on "localhost" have the password
# <name>pw; the rooms are on conference.localhost. "secure.localhost"
# offers TLS with a self-signed certificate (account host there too).
# EXTRA more accounts player1, player2, ... (password <name>pw) serve the
# load measure.
set -eu

dir=$1
free_port=$2
extra=${3:-0}

for program in prosody prosodyctl openssl; do
    command -v "$program" >/dev/null || {
        echo "$program is not installed (make deps)" >&2
        exit 1
    }
done

# Prosody refuses to run as root; as root we hand it to its own user.
as_server=()
if [ "$(id -u)" -eq 0 ]; then
    as_server=(setpriv --reuid=prosody --regid=prosody --init-groups)
fi

# A server left over from a run that was cut short.
data=$(readlink -f "$dir" 2>/dev/null || echo "$dir")
[ -f "$data/prosody.pid" ] && kill -KILL "$(cat "$data/prosody.pid")" 2>/dev/null || true
rm -rf "$dir" "$data"
mkdir -p "$dir"
data=$dir
# The server's user cannot reach a build under /root: then its files live
# in /tmp, and FOLDER points there.
if [ ${#as_server[@]} -gt 0 ] && ! "${as_server[@]}" test -x "$dir"; then
    rmdir "$dir"
    data=$(mktemp -d /tmp/vakora-prosody-test.XXXXXX)
    ln -s "$data" "$dir"
fi
mkdir -p "$data/data" "$data/certs"

# For the tests that demand TLS and must see this certificate refused.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
    -keyout "$data/certs/secure.localhost.key" -out "$data/certs/secure.localhost.crt" \
    -days 2 -subj /CN=secure.localhost >"$data/openssl.log" 2>&1

write_config() {
    cat >"$data/prosody.cfg.lua" <<CFG
pidfile = "$data/prosody.pid"
data_path = "$data/data"
certificates = "$data/certs"
interfaces = { "127.0.0.1" }
local_interfaces = { "127.0.0.1" }
c2s_ports = { $1 }
c2s_direct_tls_ports = { }
s2s_ports = { }
component_ports = { }
http_ports = { }
https_ports = { }
c2s_require_encryption = false
allow_unencrypted_plain_auth = true
authentication = "internal_hashed"
storage = "internal"
log = { { levels = { min = "info" }, to = "file", filename = "$data/prosody.log" } }
modules_enabled = { "roster", "saslauth", "tls", "disco", "ping", "posix" }
modules_disabled = { "s2s", "offline" }
VirtualHost "localhost"
    modules_disabled = { "tls", "s2s", "offline" }
VirtualHost "secure.localhost"
Component "conference.localhost" "muc"
    restrict_room_creation = false
CFG
}

write_config 0
[ ${#as_server[@]} -gt 0 ] && chown -R prosody:prosody "$data"
register() {
    prosodyctl --config "$data/prosody.cfg.lua" register "$1" "$2" "${1}pw" \
        >>"$data/prosodyctl.log" 2>&1
}
# The first account makes the folders; the others can then go side by side.
register host localhost
pids=()
for account in seat2@localhost seat3@localhost seat4@localhost rogue@localhost host@secure.localhost; do
    register "${account%@*}" "${account#*@}" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
for n in $(seq "$extra"); do
    register "player$n" localhost &
    # A few at a time: each is a Lua process of its own.
    [ $((n % 8)) -eq 0 ] && wait
done
wait

port_answers() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Another program may take the free port before Prosody does: then try again.
for attempt in 1 2 3; do
    port=$("$free_port")
    write_config "$port"
    setsid "${as_server[@]}" prosody --config "$data/prosody.cfg.lua" -F \
        </dev/null >>"$data/prosody.out" 2>&1 &
    server=$!
    for _ in $(seq 200); do
        if port_answers "$port"; then
            echo "$port" >"$dir/port"
            echo "Prosody for the tests on 127.0.0.1:$port, folder $data"
            exit 0
        fi
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$server" 2>/dev/null || true
    echo "Prosody did not answer on port $port (attempt $attempt)" >&2
done
tail -n 20 "$data/prosody.log" >&2
exit 1
