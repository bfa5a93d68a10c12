#!/usr/bin/env bash
# The game as a family gets it: installed the way a packager does (DESTDIR, prefix /usr, the
# folders the build was configured with), the tree then moved elsewhere (nothing may point back
# into the prefix it was installed for), and checked as installed.
#   installed-game.sh BUILD_DIR VERSION BINDIR DATADIR MANDIR DOCDIR   (folders relative to the prefix)
set -euo pipefail
build="$1"
version="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
mv "$work/stage/usr" "$work/moved"
root="$work/moved"
bash "$here/check-installed.sh" "$version" "$root/$3/noodle-kitchen" "$root/$4" "$root/$5" "$root/$6/LICENSE"
