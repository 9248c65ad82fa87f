#!/usr/bin/env bash
# Runs a command in a clean clone of the project inside a brand-new minimal
# Debian 12 that has only git, make and ca-certificates: a newcomer's
# machine, where a missing install step shows. Needs root (debootstrap,
# chroot, mounts).
# Usage: scripts/fresh-debian.sh [PROJECT_DIR] [COMMAND...]   (default: . make test)
# The base system is made once and kept in $VAKORA_FRESH_BASE (default
# /var/cache/vakora-fresh-debian); each run works in a throw-away copy.
set -u
project=$(readlink -f "${1:-.}")
shift || true
command=${*:-make test}
base=${VAKORA_FRESH_BASE:-/var/cache/vakora-fresh-debian}/bookworm

[ "$(id -u)" -eq 0 ] || { echo "fresh-debian: run as root" >&2; exit 2; }
git -C "$project" rev-parse --git-dir >/dev/null 2>&1 || { echo "fresh-debian: $project is no git clone" >&2; exit 2; }

mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null ||
        { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null; } ||
        { echo "fresh-debian: debootstrap cannot be installed" >&2; exit 2; }
fi

if [ ! -f "$base/.ready" ]; then
    echo "fresh-debian: making the base system in $base"
    rm -rf "$base"
    mkdir -p "$base"
    debootstrap --variant=minbase --include=make,git,ca-certificates bookworm "$base" "$mirror" \
        >"$base.debootstrap.log" 2>&1 || { echo "fresh-debian: debootstrap failed, see $base.debootstrap.log" >&2; exit 2; }
    # The same package sources as this machine.
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        cp /etc/apt/sources.list.d/debian.sources "$base/etc/apt/sources.list.d/"
        rm -f "$base/etc/apt/sources.list"
    fi
    touch "$base/.ready"
fi

root=$(mktemp -d /tmp/vakora-fresh.XXXXXX)
log=$root.log
cleanup() {
    for m in proc sys dev; do umount -R -l "$root/$m" 2>/dev/null; done
    # Only when nothing is mounted below it any more: never into the host.
    findmnt -rn -o TARGET | grep -q "^$root/" || rm -rf --one-file-system "$root"
}
trap cleanup EXIT
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null
# The host's network as it is, like its resolver: a proxy's certificate that
# the host gives node to trust, for npm in make web.
node_ca=""
if [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && [ -r "$NODE_EXTRA_CA_CERTS" ]; then
    cp "$NODE_EXTRA_CA_CERTS" "$root/etc/host-extra-ca.crt" && node_ca=/etc/host-extra-ca.crt
fi
git clone -q "$project" "$root/project" || { echo "fresh-debian: clone failed" >&2; exit 2; }
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"

echo "fresh-debian: '$command' in a brand-new Debian 12 (log $log)"
SECONDS=0
chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 CI="${CI:-}" ${node_ca:+NODE_EXTRA_CA_CERTS=$node_ca} \
    bash -c "cd /project && $command" >"$log" 2>&1
status=$?
grep -E 'tests passed|tests failed|FAILED|\(Failed\)|error:' "$log" | head -n 40
tail -n 15 "$log"
echo "fresh-debian: exit $status in ${SECONDS}s"
exit $status
