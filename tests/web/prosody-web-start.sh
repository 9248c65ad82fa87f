#!/bin/bash
# A throw-away Prosody on loopback for the browser seat's tests:
#   prosody-web-start.sh FOLDER FREE-PORT-HELPER PAGE-FOLDER
# Like the network tests' server (accounts host and seat2 on localhost,
# password hostpw and seat2pw;
# rooms on conference.localhost), plus a WebSocket and the page's files on
# one HTTP port, and the guest host guest.localhost whose users log in
# without an account. FOLDER gets the files "port" (c2s) and "http".
set -eu

dir=$(readlink -m "$1")
free_port=$2
page=$(readlink -f "$3")

as_server=()
if [ "$(id -u)" -eq 0 ]; then
    as_server=(setpriv --reuid=prosody --regid=prosody --init-groups)
fi
data=$(readlink -f "$dir" 2>/dev/null || echo "$dir")
[ -f "$data/prosody.pid" ] && kill -KILL "$(cat "$data/prosody.pid")" 2>/dev/null || true
rm -rf "$dir" "$data"
mkdir -p "$dir"
data=$dir
if [ ${#as_server[@]} -gt 0 ] && ! "${as_server[@]}" test -x "$dir"; then
    rmdir "$dir"
    data=$(mktemp -d /tmp/vakora-prosody-web.XXXXXX)
    ln -s "$data" "$dir"
fi
mkdir -p "$data/data" "$data/www"
# The server's user may not reach the build: it serves a copy of the page.
for f in index.html page.css page.js webseat.js webseat.wasm icon.png; do
    [ -f "$page/$f" ] && cp "$page/$f" "$data/www/"
done

write_config() {
    cat >"$data/prosody.cfg.lua" <<CFG
pidfile = "$data/prosody.pid"
data_path = "$data/data"
interfaces = { "127.0.0.1" }
local_interfaces = { "127.0.0.1" }
c2s_ports = { $1 }
c2s_direct_tls_ports = { }
s2s_ports = { }
component_ports = { }
http_ports = { $2 }
http_interfaces = { "127.0.0.1" }
https_ports = { }
https_interfaces = { }
c2s_require_encryption = false
allow_unencrypted_plain_auth = true
consider_websocket_secure = true
authentication = "internal_hashed"
storage = "internal"
log = { { levels = { min = "info" }, to = "file", filename = "$data/prosody.log" } }
modules_enabled = { "roster", "saslauth", "disco", "ping", "posix", "websocket", "http_files" }
modules_disabled = { "s2s", "offline", "tls" }
http_files_dir = "$data/www"
VirtualHost "localhost"
VirtualHost "guest.localhost"
    authentication = "anonymous"
Component "conference.localhost" "muc"
    restrict_room_creation = false
CFG
}

write_config 0 0
[ ${#as_server[@]} -gt 0 ] && chown -R prosody:prosody "$data"
for name in host seat2; do
    prosodyctl --config "$data/prosody.cfg.lua" register "$name" localhost "${name}pw" >>"$data/prosodyctl.log" 2>&1
done

port_answers() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

for attempt in 1 2 3; do
    port=$("$free_port")
    http=$("$free_port")
    [ "$port" = "$http" ] && continue
    write_config "$port" "$http"
    setsid "${as_server[@]}" prosody --config "$data/prosody.cfg.lua" -F \
        </dev/null >>"$data/prosody.out" 2>&1 &
    server=$!
    for _ in $(seq 200); do
        if port_answers "$port" && port_answers "$http"; then
            echo "$port" >"$dir/port"
            echo "$http" >"$dir/http"
            echo "Prosody for the browser seat on 127.0.0.1:$port, HTTP $http, folder $data"
            exit 0
        fi
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$server" 2>/dev/null || true
    echo "Prosody did not answer on ports $port and $http (attempt $attempt)" >&2
done
tail -n 20 "$data/prosody.log" >&2
exit 1
