#!/usr/bin/env bash
# An installed game, wherever its folders are: every file is there, the desktop entry, the metainfo
# and the man page pass the standard checks, the icon is there in every size, the designer scenes
# are not, and the game plays from another folder, headless and in a window (under xvfb-run), with
# nothing on standard error.
#   check-installed.sh VERSION GAME DATADIR MANDIR LICENCE   (absolute paths)
set -euo pipefail
version="$1"
game="$2"
datadir="$3"
mandir="$4"
licence="$5"
id=com.noodlekitchen.NoodleKitchen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "installed game: $*" >&2; exit 1; }

for file in "$game" "$datadir/noodle-kitchen/scenes/build.json" "$datadir/applications/$id.desktop" \
    "$datadir/metainfo/$id.metainfo.xml" "$datadir/icons/hicolor/scalable/apps/$id.svg" \
    "$licence"; do
    [ -f "$file" ] || fail "$file is not installed"
done
for scene in Gallery Sandbox; do
    [ ! -e "$datadir/noodle-kitchen/scenes/$scene.json" ] || fail "the designer scene $scene is installed"
done
for size in 16 24 32 48 64 128 256 512; do
    png="$datadir/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    # A PNG's width and height sit at bytes 16..23 of its header.
    [ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')" = " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
        fail "the ${size}x${size} icon has another size"
done

desktop-file-validate "$datadir/applications/$id.desktop"
appstreamcli validate --no-net --strict "$datadir/metainfo/$id.metainfo.xml" >/dev/null ||
    { appstreamcli validate --no-net --strict "$datadir/metainfo/$id.metainfo.xml"; fail "the metainfo does not validate"; }
man="$mandir/man6/noodle-kitchen.6"
[ -f "$man" ] || man="$man.gz"  # as a Debian package ships it
manWarnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null)"
[ -z "$manWarnings" ] || fail "the man page has faults: $manWarnings"
zgrep -q "Noodle Kitchen $version" "$man" || fail "the man page does not carry version $version"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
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
