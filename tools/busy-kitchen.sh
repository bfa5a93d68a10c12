#!/usr/bin/env bash
# The busy kitchen, paired: the engine's build (build/release/bench/busy-kitchen) against the plain
# SDL2 floor program of the shared bench folder, in turn (a warm-up pair, then A B A B ...), pinned
# to the same cores, in one virtual X display; prints each run's result line, then the median of
# the pair-by-pair ratios engine/floor (min, median, max) for time per frame, CPU per frame, page
# faults, first present and peak memory. Each pair
# also starts the game itself in a 1920x1080 window and times its first picture (the boot frame, which
# shows the splash) against the floor's first present.
#   tools/busy-kitchen.sh [--pairs N] [--cores 0-3]
# FLOOR_DIR holds busy_kitchen_floor.cpp and make_assets.sh (default /work/shared/bench). Needs
# xvfb-run, ImageMagick's convert and /usr/bin/time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pairs=5 cores=0-3
while [ $# -gt 0 ]; do
    case "$1" in
        --pairs) pairs="$2"; shift 2 ;;
        --cores) cores="$2"; shift 2 ;;
        *) echo "busy-kitchen: unknown argument $1" >&2; exit 2 ;;
    esac
done
floor_dir="${FLOOR_DIR:-/work/shared/bench}"
engine="$root/build/release/bench/busy-kitchen"
game="$root/build/release/noodle-kitchen"
[ -x "$engine" ] && [ -x "$game" ] || { echo "busy-kitchen: build it first: cmake --preset release && cmake --build --preset release -j8" >&2; exit 2; }
[ -f "$floor_dir/busy_kitchen_floor.cpp" ] || { echo "busy-kitchen: no floor program in $floor_dir (set FLOOR_DIR)" >&2; exit 2; }

# ImageMagick's own convert, should a stand-in come first on the PATH.
[ -x /usr/bin/convert ] && export CONVERT="${CONVERT:-/usr/bin/convert}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bash "$floor_dir/make_assets.sh" "$work/assets" >/dev/null
g++ -std=c++20 -O2 "$floor_dir/busy_kitchen_floor.cpp" -o "$work/floor" $(pkg-config --cflags --libs sdl2 SDL2_image)

# One run: its BK line with the peak resident memory (KiB) appended.
cat > "$work/run.sh" <<'RUN'
#!/bin/sh
out="$1"; shift
BK_ASSETS="$ASSETS" BK_T0_NS=$(date +%s%N) /usr/bin/time -f "peak_kib=%M faults=%R" -o "$out.mem" taskset -c "$CORES" "$@" > "$out"
echo "$(cat "$out") $(cat "$out.mem")"
RUN
# The game: milliseconds from its start to its first present, read off its trace.
cat > "$work/game.sh" <<'RUN'
#!/bin/sh
w="$1"; shift
rm -rf "$w/data"; start=$(date +%s%3N)
taskset -c "$CORES" "$@" --windowed --size 1920x1080 --seconds 1 --data-dir "$w/data" --log "$w/game.log" --trace "$w/game.trace" >/dev/null
shown=$(grep -o '"event":"first_frame"[^}]*' "$w/game.trace" | grep -o '"unix_ms":[0-9]*' | cut -d: -f2)
echo "GAME first_frame_ms=$((shown - start))"
RUN
chmod +x "$work/run.sh" "$work/game.sh"
ASSETS="$work/assets" CORES="$cores" xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    w="$1"; n="$2"; engine="$3"; game="$4"
    for i in $(seq 0 "$n"); do
        "$w/run.sh" "$w/floor.$i" "$w/floor"
        "$w/run.sh" "$w/engine.$i" "$engine"
        "$w/game.sh" "$w" "$game" >> "$w/game-lines"
    done' sh "$work" "$pairs" "$engine" "$game" > "$work/lines" 2>"$work/errors" ||
    { cat "$work/errors" >&2; exit 1; }
cat "$work/lines" "$work/game-lines"
awk -v pairs="$pairs" '
    FILENAME ~ /game-lines$/ { gameFirst[FNR - 1] = field("first_frame_ms"); next }
    function field(name,   m) { if (match($0, name "=[-0-9.]+")) return substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1) + 0; return 0 }
    { run = int((NR - 1) / 2); kind = (NR % 2) ? "floor" : "engine"
      frame[kind, run] = field("loop_ms_per_frame"); cpu[kind, run] = field("loop_cpu_ms_per_frame")
      first[kind, run] = field("first_frame_ms"); peak[kind, run] = field("peak_kib") / 1024; faults[kind, run] = field("faults") }
    function sort(a, n,   i, j, t) { for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t } }
    function median(a, n) { sort(a, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    # min / median / max of the pairs
    function spread(a, n, format,   m) { m = median(a, n); return sprintf(format " / " format " / " format, a[1], m, a[n]) }
    END {
        for (r = 1; r <= pairs; r++) {  # run 0 is the warm-up pair
            f[r] = frame["engine", r] / frame["floor", r]; c[r] = cpu["engine", r] / cpu["floor", r]
            p[r] = faults["engine", r] / faults["floor", r]; s[r] = first["engine", r] / first["floor", r]
            m[r] = peak["engine", r] - peak["floor", r]; ef[r] = frame["engine", r]; ff[r] = frame["floor", r]
            ep[r] = faults["engine", r]; fp[r] = faults["floor", r]; g[r] = gameFirst[r] / first["floor", r]
        }
        printf "%d pairs, engine/floor as min / median / max of the pairs:\n", pairs
        printf "  per frame            x%s (medians %.2f ms / %.2f ms)\n", spread(f, pairs, "%.3f"), median(ef, pairs), median(ff, pairs)
        printf "  CPU per frame        x%s\n", spread(c, pairs, "%.3f")
        printf "  page faults          x%s (medians %d / %d)\n", spread(p, pairs, "%.2f"), median(ep, pairs), median(fp, pairs)
        printf "  first present        x%s\n", spread(s, pairs, "%.2f")
        printf "  peak memory          %s MiB more than the floor\n", spread(m, pairs, "%+.1f")
        printf "  the game\047s first picture (the splash) against the floor\047s first present: x%s\n", spread(g, pairs, "%.2f")
    }' "$work/lines" "$work/game-lines"
