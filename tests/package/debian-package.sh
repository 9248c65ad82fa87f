#!/bin/sh
# Builds the Debian package from the build folder and checks it with
# lintian; skipped (77) where the tools are missing.
# Usage: debian-package.sh BUILD_DIR
set -u
build=$1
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
for f in ' ./usr/games/vakora-straatrijk$' ' ./usr/bin/vakora-straatrijk -> ../games/vakora-straatrijk$' \
    ' ./usr/share/vakora-straatrijk/huur.txt$' ' ./usr/lib/vakora-straatrijk/vakora-web.so$' \
    ' ./usr/lib/vakora-straatrijk/vakora-xmpp.so$' ' ./usr/lib/vakora-straatrijk/vakora-keyring.so$'; do
    echo "$contents" | grep -Eq "$f" || fail "the package lacks /$f/"
done

lintian --fail-on error --no-tag-display-limit "$deb" || fail "lintian reports errors"
exit $failed
