#!/usr/bin/env bash
# The busy kitchen, paired: the engine's build (build/release/bench/busy-kitchen) against the plain
# SDL2 floor program of the shared bench folder, in turn (a warm-up pair, then A B A B ...), pinned
# to the same cores, in one virtual X display; prints each run's result line, then the median of
# the pair-by-pair ratios engine/floor for time per frame, first present and peak memory.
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
[ -x "$engine" ] || { echo "busy-kitchen: build it first: cmake --preset release && cmake --build --preset release -j8" >&2; exit 2; }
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
BK_ASSETS="$ASSETS" BK_T0_NS=$(date +%s%N) /usr/bin/time -f "peak_kib=%M" -o "$out.mem" taskset -c "$CORES" "$@" > "$out"
echo "$(cat "$out") $(cat "$out.mem")"
RUN
chmod +x "$work/run.sh"
ASSETS="$work/assets" CORES="$cores" xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    w="$1"; n="$2"; engine="$3"
    for i in $(seq 0 "$n"); do
        "$w/run.sh" "$w/floor.$i" "$w/floor"
        "$w/run.sh" "$w/engine.$i" "$engine"
    done' sh "$work" "$pairs" "$engine" > "$work/lines" 2>"$work/errors" ||
    { cat "$work/errors" >&2; exit 1; }
cat "$work/lines"
awk -v pairs="$pairs" '
    function field(name,   m) { if (match($0, name "=[-0-9.]+")) return substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1) + 0; return 0 }
    { run = int((NR - 1) / 2); kind = (NR % 2) ? "floor" : "engine"
      frame[kind, run] = field("loop_ms_per_frame"); first[kind, run] = field("first_frame_ms"); peak[kind, run] = field("peak_kib") / 1024 }
    function median(a, n,   i, j, t) { for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t } return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    END {
        for (r = 1; r <= pairs; r++) {  # run 0 is the warm-up pair
            f[r] = frame["engine", r] / frame["floor", r]; s[r] = first["engine", r] / first["floor", r]
            m[r] = peak["engine", r] - peak["floor", r]; ef[r] = frame["engine", r]; ff[r] = frame["floor", r]
        }
        printf "median of %d pairs: per frame engine/floor x%.3f (%.2f ms / %.2f ms), first present x%.2f, peak memory engine-floor %+.1f MiB\n",
            pairs, median(f, pairs), median(ef, pairs), median(ff, pairs), median(s, pairs), median(m, pairs)
    }' "$work/lines"
