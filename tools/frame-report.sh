#!/usr/bin/env bash
# Frame times and memory at every scene change, in a real window: runs the game under a virtual X
# display (xvfb-run) with --autoplay and --trace, then reports for each scene the longest frame
# around its change (the two frames before it to the five after), its longest frame overall, and the
# memory resident when it loaded and at its peak, and the change's longest frame in normal frames
# (the run's median frame). A frame longer than a display frame (16.7 ms) is a stutter a child sees.
#   tools/frame-report.sh [--seconds S] [--size WxH] [--cores 0-3] [game flags...]
#   tools/frame-report.sh --trace FILE       # report on a trace written before
# Uses build/release/noodle-kitchen when it is built, else build/debug (BIN=... picks another).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=45 size=1280x720 cores="" trace=""
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --size) size="$2"; shift 2 ;;
        --cores) cores="$2"; shift 2 ;;
        --trace) trace="$2"; shift 2 ;;
        *) break ;;
    esac
done

report() {
    # A normal frame: the median of the whole run.
    local normal
    normal=$(grep -o '"event":"frame","ms":[0-9.]*' "$1" | cut -d: -f3 | sort -n |
        awk '{ v[NR] = $1 } END { print NR ? (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) : 1 }')
    awk -v normal="$normal" '
    function num(key,   m) { if (match($0, "\"" key "\":[-0-9.e]+")) return substr($0, RSTART + length(key) + 3, RLENGTH - length(key) - 3) + 0; return -1 }
    /"event":"scene_loaded"/ {
        match($0, /"scene":"[^"]*"/); name = substr($0, RSTART + 9, RLENGTH - 10)
        n++; scene[n] = name; at[n] = frames; rssAt[n] = lastRss; peak[n] = lastRss; longest[n] = 0
        next
    }
    /"event":"frame"/ {
        frames++; ms[frames] = num("ms"); lastRss = num("rss_mib")
        if (n > 0) { if (ms[frames] > longest[n]) longest[n] = ms[frames]; if (lastRss > peak[n]) peak[n] = lastRss }
    }
    END {
        printf "%-20s %14s %10s %14s %12s %12s\n", "scene", "change max ms", "in frames", "scene max ms", "rss in MiB", "peak MiB"
        for (i = 1; i <= n; i++) {
            worst = 0
            for (f = at[i] - 1; f <= at[i] + 5; f++) if (f >= 1 && f <= frames && ms[f] > worst) worst = ms[f]
            if (worst / normal > worstChange) { worstChange = worst / normal; worstScene = scene[i] }
            printf "%-20s %14.1f %10.2f %14.1f %12.1f %12.1f\n", scene[i], worst, worst / normal, longest[i], rssAt[i], peak[i]
        }
        printf "%d frames, a normal one (the median) %.1f ms; the longest at a change %.2f normal frames (%s)\n", frames, normal, worstChange, worstScene
    }' "$1"
}

if [ -n "$trace" ]; then report "$trace"; exit 0; fi

bin="${BIN:-}"
if [ -z "$bin" ]; then
    bin="$root/build/release/noodle-kitchen"
    [ -x "$bin" ] || bin="$root/build/debug/noodle-kitchen"
fi
[ -x "$bin" ] || { echo "frame-report: no game binary at $bin; build it first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "frame-report: needs xvfb-run (apt-get install -y xvfb)" >&2; exit 2; }
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$bin" --autoplay --seconds "$seconds" --size "$size" \
    --data-dir "$work/data" --log "$work/log" --trace "$work/trace" "$@" >/dev/null 2>&1 ||
    { echo "frame-report: the game failed (its log below)" >&2; cat "$work/log" >&2; exit 1; }
report "$work/trace"
