#!/usr/bin/env bash
# Touch to picture: clicks the game's window (xdotool, under a virtual X display) at uneven moments
# and reads the "press_shown" events of its --trace: milliseconds from each press's input event to
# the return of the present of the frame that answered it, the first that can show its effect.
# Prints min / median / max, and the same in frames of the run's median frame time.
#   tools/touch-latency.sh [--clicks N] [--size WxH] [--cores 0-3] [game flags...]   # default --scene Gallery
# Uses build/release/noodle-kitchen when it is built, else build/debug (BIN=... picks another).
# Needs xvfb-run and xdotool.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
clicks=30 size=1280x720 cores=""
while [ $# -gt 0 ]; do
    case "$1" in
        --clicks) clicks="$2"; shift 2 ;;
        --size) size="$2"; shift 2 ;;
        --cores) cores="$2"; shift 2 ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || set -- --scene Gallery
bin="${BIN:-}"
if [ -z "$bin" ]; then
    bin="$root/build/release/noodle-kitchen"
    [ -x "$bin" ] || bin="$root/build/debug/noodle-kitchen"
fi
[ -x "$bin" ] || { echo "touch-latency: no game binary at $bin; build it first" >&2; exit 2; }
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "touch-latency: needs $tool (apt-get install -y xvfb xdotool)" >&2; exit 2; }
done
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
seconds=$(awk -v n="$clicks" 'BEGIN { print int(4 + n * 0.5) }')
x=$(( ${size%x*} / 2 )) y=$(( ${size#*x} / 2 ))
xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
    w="$1"; clicks="$2"; x="$3"; y="$4"; shift 4
    "$@" &
    game=$!
    sleep 3  # the window opens and its scene settles
    xdotool mousemove "$x" "$y"
    for i in $(seq "$clicks"); do
        xdotool mousedown 1; sleep 0.05; xdotool mouseup 1
        sleep "0.$((300 + (i * 137) % 200))"  # not in step with the frames
    done
    wait "$game"' sh "$work" "$clicks" "$x" "$y" \
    "${pin[@]}" "$bin" --windowed --size "$size" --seconds "$seconds" --data-dir "$work/data" \
    --log "$work/log" --trace "$work/trace" "$@" >/dev/null 2>&1 ||
    { echo "touch-latency: the game failed (its log below)" >&2; cat "$work/log" >&2; exit 1; }

awk '
    function num(key) { if (match($0, "\"" key "\":[-0-9.e]+")) return substr($0, RSTART + length(key) + 3, RLENGTH - length(key) - 3) + 0; return -1 }
    function sort(a, n,   i, j, t) { for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t } }
    function median(a, n) { sort(a, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    /"event":"press_shown"/ { lat[++n] = num("ms") }
    /"event":"frame"/ { frame[++f] = num("ms") }
    END {
        if (n == 0) { print "touch-latency: no press reached the game" > "/dev/stderr"; exit 1 }
        m = median(frame, f); med = median(lat, n)
        printf "%d presses: %d / %.1f / %d ms from the input event to the present (min / median / max)\n", n, lat[1], med, lat[n]
        printf "median frame %.1f ms: %.2f / %.2f / %.2f frames\n", m, lat[1] / m, med / m, lat[n] / m
    }' "$work/trace"
