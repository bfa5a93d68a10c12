#!/usr/bin/env bash
# Full screen on an X server with no window manager (a bare kiosk session): the window itself covers
# the screen, F11 gives it back its windowed size in the middle, and F11 again covers the screen.
#   full-screen-bare-x.sh GAME
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "full screen: $*" >&2; exit 1; }

xvfb-run -a -s "-screen 0 1600x900x24" sh -c '
    w="$1"; shift
    where() { xwininfo -root -tree | grep -o "\"Noodle Kitchen\": ([^)]*)  [0-9x+-]*" | grep -o "[0-9]*x[0-9]*+[0-9-]*+[0-9-]*\$"; }
    "$@" & game=$!
    sleep 2; where > "$w/full"
    xdotool mousemove 800 450 key F11; sleep 1; where > "$w/windowed"
    xdotool key F11; sleep 1; where > "$w/again"
    wait $game' sh "$work" "$game" --seconds 5 --data-dir "$work/data" --log "$work/log" ||
    fail "the run failed: $(cat "$work/log")"
[ "$(cat "$work/full")" = "1600x900+0+0" ] || fail "started at $(cat "$work/full"), not over the whole 1600x900 screen"
[ "$(cat "$work/windowed")" = "1280x720+160+90" ] || fail "F11 left it at $(cat "$work/windowed"), not 1280x720 in the middle"
[ "$(cat "$work/again")" = "1600x900+0+0" ] || fail "F11 again left it at $(cat "$work/again")"
