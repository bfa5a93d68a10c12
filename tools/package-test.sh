#!/usr/bin/env bash
# The Debian package as a family gets it: built from this tree with dpkg-buildpackage (nocheck: the
# test command has run the suite already), lintian with no error and no warning, installed with the
# packages it depends on, and checked as installed: it plays headless and in a window. As root it
# is installed for real and removed again afterwards; otherwise the package is unpacked and checked.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
work="$(mktemp -d)"
installed=""
cleanUp() {
    [ -z "$installed" ] || apt-get purge -y -qq noodle-kitchen >/dev/null
    rm -rf "$work"
}
trap cleanUp EXIT
fail() { echo "package: $*" >&2; exit 1; }

# dpkg-buildpackage writes beside the source: build a copy, without the build folders.
mkdir "$work/src"
tar --exclude=./build --exclude=./.git --exclude='./obj-*' -cf - . | tar -xf - -C "$work/src"
(cd "$work/src" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck \
    dpkg-buildpackage -b -us -uc) >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; fail "the build failed"; }
version="$(cd "$work/src" && dpkg-parsechangelog -S Version)"
deb="$work/noodle-kitchen_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb"

lintian --fail-on error,warning "$work"/*.changes >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian found faults"; }

if [ "$(id -u)" -eq 0 ]; then
    dpkg-query -W -f='${Status}' noodle-kitchen 2>/dev/null | grep -q "install ok installed" ||
        installed=yes  # removed again at the end, as it was not there before
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "the package does not install"; }
    root=""
else
    dpkg-deb -x "$deb" "$work/unpacked"
    root="$work/unpacked"
fi
bash tests/install/check-installed.sh "$version" "$root/usr/games/noodle-kitchen" "$root/usr/share" "$root/usr/share/man" \
    "$root/usr/share/doc/noodle-kitchen/copyright"
echo "package: $(basename "$deb") built, lintian-clean, installed and played"
