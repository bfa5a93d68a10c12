#!/usr/bin/env bash
# The game as a family gets it: installed the way a packager does (DESTDIR, prefix /usr), the tree
# then moved elsewhere, and played from another folder, headless and in a window (under xvfb-run),
# with nothing on standard error. The desktop entry, the metainfo and the man page must pass the
# standard checks, and the icon must be there in every size.
#   installed-game.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
id=com.noodlekitchen.NoodleKitchen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "installed game: $*" >&2; exit 1; }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
mv "$work/stage/usr" "$work/moved"  # nothing may point back into the prefix it was installed for
root="$work/moved"

for file in bin/noodle-kitchen share/noodle-kitchen/scenes/build.json share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg share/man/man6/noodle-kitchen.6 \
    share/doc/noodle-kitchen/LICENSE; do
    [ -f "$root/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    # A PNG's width and height sit at bytes 16..23 of its header.
    [ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')" = " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
        fail "the ${size}x${size} icon has another size"
done

desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net --strict "$root/share/metainfo/$id.metainfo.xml" >/dev/null ||
    { appstreamcli validate --no-net --strict "$root/share/metainfo/$id.metainfo.xml"; fail "the metainfo does not validate"; }
manWarnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man6/noodle-kitchen.6" 2>&1 >/dev/null)"
[ -z "$manWarnings" ] || fail "the man page has faults: $manWarnings"
grep -q "Noodle Kitchen $version" "$root/share/man/man6/noodle-kitchen.6" || fail "the man page does not carry version $version"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
game="$root/bin/noodle-kitchen"
[ "$("$game" --version)" = "noodle-kitchen $version" ] || fail "--version does not say $version"

# plays RUN_NAME ARGS...: the run ends well, says nothing on standard error, and reaches the first
# cooking step.
plays() {
    local name="$1"
    shift
    "$@" --autoplay --seconds 20 --data-dir "$work/data-$name" --trace "$work/$name.jsonl" 2>"$work/$name.err" ||
        fail "the $name run failed: $(cat "$work/$name.err")"
    [ ! -s "$work/$name.err" ] || fail "the $name run wrote to standard error: $(cat "$work/$name.err")"
    grep -q '"event":"scene_loaded","scene":"MixingScene"' "$work/$name.jsonl" || fail "the $name run never reached the mixing step"
}
plays headless "$game" --headless
if command -v xvfb-run >/dev/null; then
    plays window xvfb-run -a -s "-screen 0 1280x720x24" "$game"
    grep -q '"event":"first_frame"' "$work/window.jsonl" || fail "the window run showed no frame"
fi
