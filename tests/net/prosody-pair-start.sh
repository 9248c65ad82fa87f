#!/bin/bash
# Starts two throw-away Prosody servers that federate, for the tests of a
# game across servers:   prosody-pair-start.sh FOLDER FREE-PORT-HELPER
# "thuis.test" listens on 127.0.0.2 and keeps the rooms (conference.thuis.test);
# "elders.test" listens on 127.0.0.3. Each finds the other through the
# resolver in prosody/mod_test_hosts.lua, which its configuration gives
# the other's address and server-to-server port: DNS is never asked.
# Account host@thuis.test and seat2, seat3 on both; the password is
# <name>pw. FOLDER/thuis and FOLDER/elders hold each server's files and
# the file "port" with its client port.
set -eu

dir=$1
free_port=$2
here=$(cd "$(dirname "$0")" && pwd)

for program in prosody prosodyctl; do
    command -v "$program" >/dev/null || {
        echo "$program is not installed (make deps)" >&2
        exit 1
    }
done

as_server=()
if [ "$(id -u)" -eq 0 ]; then
    as_server=(setpriv --reuid=prosody --regid=prosody --init-groups)
fi

names=(thuis elders)
declare -A address=([thuis]=127.0.0.2 [elders]=127.0.0.3)

# Servers left over from a run that was cut short.
for name in "${names[@]}"; do
    data=$(readlink -f "$dir/$name" 2>/dev/null || echo "$dir/$name")
    [ -f "$data/prosody.pid" ] && kill -KILL "$(cat "$data/prosody.pid")" 2>/dev/null || true
    rm -rf "$dir/$name" "$data"
    [ "$data" = "$dir/$name" ] || rmdir "$(dirname "$data")" 2>/dev/null || true
done
rm -rf "$dir"
mkdir -p "$dir"
# The server's user cannot reach a build under /root: then the files live in /tmp.
data_root=$dir
if [ ${#as_server[@]} -gt 0 ] && ! "${as_server[@]}" test -x "$dir"; then
    data_root=$(mktemp -d /tmp/vakora-prosody-pair.XXXXXX)
fi
for name in "${names[@]}"; do
    mkdir -p "$data_root/$name/data" "$data_root/$name/plugins" "$data_root/$name/certs"
    [ "$data_root" = "$dir" ] || ln -s "$data_root/$name" "$dir/$name"
    cp "$here/prosody/mod_test_hosts.lua" "$data_root/$name/plugins/"
done

declare -A c2s s2s
write_config() {
    local name=$1 data=$data_root/$1
    {
        cat <<CFG
pidfile = "$data/prosody.pid"
data_path = "$data/data"
certificates = "$data/certs"
plugin_paths = { "$data/plugins" }
interfaces = { "${address[$name]}" }
local_interfaces = { "${address[$name]}" }
c2s_ports = { ${c2s[$name]} }
s2s_ports = { ${s2s[$name]} }
c2s_direct_tls_ports = { }
s2s_direct_tls_ports = { }
component_ports = { }
http_ports = { }
https_ports = { }
c2s_require_encryption = false
s2s_require_encryption = false
s2s_secure_auth = false
allow_unencrypted_plain_auth = true
authentication = "internal_hashed"
storage = "internal"
log = { { levels = { min = "info" }, to = "file", filename = "$data/prosody.log" } }
modules_enabled = { "roster", "saslauth", "disco", "ping", "posix", "dialback", "test_hosts" }
modules_disabled = { "offline", "tls" }
test_hosts = {
    ["thuis.test"] = "${address[thuis]}:${s2s[thuis]}";
    ["conference.thuis.test"] = "${address[thuis]}:${s2s[thuis]}";
    ["elders.test"] = "${address[elders]}:${s2s[elders]}";
}
VirtualHost "$name.test"
CFG
        if [ "$name" = thuis ]; then
            cat <<CFG
Component "conference.thuis.test" "muc"
    restrict_room_creation = false
CFG
        fi
    } >"$data/prosody.cfg.lua"
}

for name in "${names[@]}"; do
    c2s[$name]=0
    s2s[$name]=0
done
for name in "${names[@]}"; do write_config "$name"; done
if [ ${#as_server[@]} -gt 0 ]; then chown -R prosody:prosody "$data_root"; fi
for name in "${names[@]}"; do
    for account in host seat2 seat3; do
        prosodyctl --config "$data_root/$name/prosody.cfg.lua" register "$account" "$name.test" "${account}pw" \
            >>"$data_root/$name/prosodyctl.log" 2>&1
    done
done

port_answers() {
    (exec 3<>"/dev/tcp/$1/$2") 2>/dev/null
}

# Another program may take a free port before Prosody does: then try again.
for attempt in 1 2 3; do
    declare -A server=()
    for name in "${names[@]}"; do
        c2s[$name]=$("$free_port" "${address[$name]}")
        s2s[$name]=$("$free_port" "${address[$name]}")
    done
    for name in "${names[@]}"; do
        write_config "$name"
        setsid "${as_server[@]}" prosody --config "$data_root/$name/prosody.cfg.lua" -F \
            </dev/null >>"$data_root/$name/prosody.out" 2>&1 &
        server[$name]=$!
    done
    up=0
    for _ in $(seq 200); do
        up=0
        for name in "${names[@]}"; do
            port_answers "${address[$name]}" "${c2s[$name]}" && port_answers "${address[$name]}" "${s2s[$name]}" \
                && up=$((up + 1))
        done
        [ "$up" -eq ${#names[@]} ] && break
        sleep 0.05
    done
    if [ "$up" -eq ${#names[@]} ]; then
        for name in "${names[@]}"; do
            echo "${c2s[$name]}" >"$dir/$name/port"
            echo "Prosody $name.test on ${address[$name]}:${c2s[$name]} (s2s ${s2s[$name]}), folder $data_root/$name"
        done
        exit 0
    fi
    for name in "${names[@]}"; do kill -KILL "${server[$name]}" 2>/dev/null || true; done
    echo "The pair of servers did not answer (attempt $attempt)" >&2
done
for name in "${names[@]}"; do tail -n 20 "$data_root/$name/prosody.log" >&2; done
exit 1
