#!/usr/bin/env bash
# How long the game takes from starting its process to the first frame it presents in a window
# (the boot scene's, which already shows the splash's picture), and to the splash scene's own first
# frame (SHOWN=scene picks another scene): runs it a few times in a
# virtual X display (xvfb-run, package xvfb) and reads the "first_frame" and "scene_shown" events
# of its --trace. Extra arguments go to the game (say --scene Gallery).
#   tools/first-frame.sh [--runs N] [game flags...]
# Uses build/release/noodle-kitchen when it is built, else build/debug (BIN=... picks another).
# The window is a plain one (--windowed): Xvfb has no window manager, and SDL waits about 300 ms
# for one to take a full-screen window before it gives up.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=3
if [ "${1:-}" = "--runs" ]; then runs="$2"; shift 2; fi
bin="${BIN:-}"
if [ -z "$bin" ]; then
    bin="$root/build/release/noodle-kitchen"
    [ -x "$bin" ] || bin="$root/build/debug/noodle-kitchen"
fi
[ -x "$bin" ] || { echo "first-frame: no game binary at $bin; build it first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "first-frame: needs xvfb-run (apt-get install -y xvfb)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "binary: $bin"
times=() shownTimes=()
scene="${SHOWN:-Splash}"
for i in $(seq "$runs"); do
    rm -rf "$work/data" && mkdir -p "$work/data"
    # The clock starts in the shell that becomes the game, once the X server is up.
    xvfb-run -a -s "-screen 0 1280x720x24" sh -c \
        'date +%s%3N > "$0/start"; exec "$@"' "$work" \
        "$bin" --windowed --seconds 1 --data-dir "$work/data" --log "$work/log" --trace "$work/trace" "$@" >/dev/null 2>&1
    start="$(cat "$work/start")"
    shown="$(grep -o '"event":"first_frame"[^}]*' "$work/trace" | grep -o '"unix_ms":[0-9]*' | cut -d: -f2 || true)"
    [ -n "$shown" ] || { echo "first-frame: run $i presented no frame (see its log below)" >&2; cat "$work/log" >&2; exit 1; }
    times+=($((shown - start)))
    seen="$(grep -o '"event":"scene_shown","scene":"'"$scene"'"[^}]*' "$work/trace" | grep -o '"unix_ms":[0-9]*' | cut -d: -f2 || true)"
    if [ -n "$seen" ]; then
        shownTimes+=($((seen - start)))
        echo "run $i: $((shown - start)) ms to the first frame, $((seen - start)) ms to $scene"
    else
        echo "run $i: $((shown - start)) ms to the first frame ($scene not shown)"
    fi
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median: ${sorted[$(( ${#sorted[@]} / 2 ))]} ms to the first frame"
if [ ${#shownTimes[@]} -gt 0 ]; then
    sorted=($(printf '%s\n' "${shownTimes[@]}" | sort -n))
    echo "median: ${sorted[$(( ${#sorted[@]} / 2 ))]} ms to $scene"
fi
