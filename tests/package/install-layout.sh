#!/bin/sh
# Installs the build into a scratch folder, in both layouts, and checks that
# each installed game finds its data; the menu entry, the AppStream data and
# the MIME type pass their validators where those are installed.
# Usage: install-layout.sh BUILD_DIR MODULE_DIR
set -u
build=$1
modules=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

DESTDIR=$root/system cmake --install "$build" --prefix /usr >/dev/null || fail "install"
DESTDIR=$root/portable cmake --install "$build" --prefix /opt --component portable >/dev/null ||
    fail "portable install"
system=$root/system/usr
for f in bin/vakora-straatrijk $modules/vakora-web.so $modules/vakora-xmpp.so $modules/vakora-keyring.so \
    share/vakora-straatrijk/huur.txt share/vakora-straatrijk/regels.html \
    share/applications/vakora-straatrijk.desktop \
    share/metainfo/vakora_straatrijk.metainfo.xml \
    share/mime/packages/vakora-straatrijk.xml \
    share/icons/hicolor/scalable/apps/vakora-straatrijk.svg \
    share/icons/hicolor/16x16/apps/vakora-straatrijk.png \
    share/icons/hicolor/256x256/apps/vakora-straatrijk.png \
    share/man/man6/vakora-straatrijk.6.gz share/doc/vakora-straatrijk/copyright; do
    [ -f "$system/$f" ] || fail "missing $f"
done
[ -e "$system/vakora-straatrijk" ] && fail "the one-folder layout is installed too"
[ -e "$system/bin/huur.txt" ] && fail "data beside the program in bin"
for f in vakora-straatrijk vakora-web.so vakora-xmpp.so vakora-keyring.so huur.txt LICENSE; do
    [ -f "$root/portable/opt/vakora-straatrijk/$f" ] || fail "portable folder lacks $f"
done

# Each finds its own data: the check passes with nothing beside the program.
"$system/bin/vakora-straatrijk" --check-data || fail "--check-data of the installed game"
"$root/portable/opt/vakora-straatrijk/vakora-straatrijk" --check-data || fail "--check-data of the portable folder"
"$system/bin/vakora-straatrijk" --simulate 2 --format json >/dev/null || fail "--simulate of the installed game"

# Each finds its link's module: --host gets as far as the network, where
# nothing answers on port 1. Without the module it says so and fails.
echo pw >"$root/pw"
host() {
    "$1" --host a@localhost --password-file "$root/pw" --policies computer,remote --server 127.0.0.1:1 \
        >/dev/null 2>"$root/err"
}
for program in "$system/bin/vakora-straatrijk" "$root/portable/opt/vakora-straatrijk/vakora-straatrijk"; do
    host "$program"
    status=$?
    [ $status -eq 3 ] && grep -q 'Server onbereikbaar' "$root/err" ||
        fail "$program --host does not reach the network ($status): $(cat "$root/err")"
done
rm "$root/portable/opt/vakora-straatrijk/vakora-xmpp.so"
host "$root/portable/opt/vakora-straatrijk/vakora-straatrijk"
status=$?
[ $status -eq 3 ] && grep -q 'de netwerkmodule vakora-xmpp.so ontbreekt' "$root/err" ||
    fail "--host without its module does not say so ($status): $(cat "$root/err")"

grep -qx 'Exec=vakora-straatrijk %f' "$system/share/applications/vakora-straatrijk.desktop" ||
    fail "the menu entry does not start the program from the PATH"
grep -qx 'MimeType=application/x-vakora-straatrijk;' "$system/share/applications/vakora-straatrijk.desktop" ||
    fail "the menu entry does not open saved games"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$system/share/applications/vakora-straatrijk.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    # The project has no domain of its own, so its id cannot be one reversed:
    # that is the one finding allowed.
    report=$(appstreamcli validate --no-net --no-color "$system/share/metainfo/vakora_straatrijk.metainfo.xml" 2>&1)
    findings=$(printf '%s\n' "$report" | grep -E '^[EWI]:' | grep -v ' cid-desktopapp-is-not-rdns ')
    [ -z "$findings" ] || fail "appstreamcli validate: $findings"
fi
if command -v update-mime-database >/dev/null; then
    update-mime-database "$system/share/mime" || fail "update-mime-database"
    grep -q 'application/x-vakora-straatrijk' "$system/share/mime/globs2" 2>/dev/null &&
        grep -q '\*\.straatrijk' "$system/share/mime/globs2" || fail "the MIME type has no *.straatrijk glob"
fi
exit $failed
