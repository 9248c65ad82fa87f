#!/bin/sh
# Builds the Debian package from the build folder and checks it with
# lintian; skipped (77) where the tools are missing.
# Usage: debian-package.sh BUILD_DIR MODULE_DIR
set -u
build=$1
modules=$2
for tool in cpack dpkg-shlibdeps dpkg-deb lintian; do
    command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/vakora-straatrijk_*.deb)
[ -f "$deb" ] || { fail "no package"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 libqt6network6 libgloox18 libqt6keychain1 qt6-translations-l10n; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
contents=$(dpkg-deb -c "$deb")
for f in ' ./usr/games/vakora-straatrijk$' ' ./usr/share/vakora-straatrijk/huur.txt$' \
    " ./usr/$modules/vakora-web.so\$" " ./usr/$modules/vakora-xmpp.so\$" " ./usr/$modules/vakora-keyring.so\$"; do
    echo "$contents" | grep -Eq "$f" || fail "the package lacks /$f/"
done
echo "$contents" | grep -q ' ./usr/bin/' && fail "a game's package has /usr/bin"
dpkg-deb -f "$deb" Homepage | grep -q . && fail "the package names a homepage the project does not have"
control=$(mktemp -d)
dpkg-deb -e "$deb" "$control/DEBIAN"
ls "$control/DEBIAN" | grep -Eq '^(postinst|postrm)$' && fail "maintainer scripts: $(cat "$control"/DEBIAN/post*)"
rm -rf "$control"

# Without DEBEMAIL the maintainer and the changelog's signature have no
# address, since the project has none: the only findings allowed.
lintian --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1
findings=$(grep -E '^[EW]: ' "$out/lintian.log")
if [ -z "${DEBEMAIL:-}" ]; then
    findings=$(printf '%s\n' "$findings" | grep -v -e ' malformed-contact ' \
        -e 'syntax-error-in-debian-changelog "badly formatted trailer line"' \
        -e 'syntax-error-in-debian-changelog "found eof where expected more change data or trailer"')
fi
[ -z "$findings" ] || fail "lintian: $findings"
exit $failed
