#!/usr/bin/env bash
# The busy kitchen in the browser: the shared bench's plain SDL2 floor program and the engine's busy
# kitchen, both built with emcc against the page's own libraries, paired in headless Chromium
# (tools/web/busy-kitchen.mjs), each paced by requestAnimationFrame and each run in a fresh browser.
# Builds the site's libraries first if needed (tools/web.sh).
#   tools/web-busy-kitchen.sh [--pairs N]
# FLOOR_DIR holds busy_kitchen_floor.cpp and make_assets.sh (default ../shared/bench beside the
# clone). Needs ImageMagick's convert.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pairs=5
while [ $# -gt 0 ]; do
    case "$1" in
        --pairs) pairs="$2"; shift 2 ;;
        *) echo "web-busy-kitchen: unknown argument $1" >&2; exit 2 ;;
    esac
done
floor_dir="${FLOOR_DIR:-$root/../shared/bench}"
[ -f "$floor_dir/busy_kitchen_floor.cpp" ] || { echo "web-busy-kitchen: no floor program in $floor_dir (set FLOOR_DIR)" >&2; exit 2; }
bash "$root/tools/web.sh" >/dev/null
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
[ -x /usr/bin/convert ] && export CONVERT="${CONVERT:-/usr/bin/convert}"
prefix="$(sed -n 's/^NOODLE_WEB_PREFIX:PATH=//p' "$root/build/web/cmake/CMakeCache.txt")"
out="$root/build/web/bench"
rm -rf "$out"
mkdir -p "$out"
bash "$floor_dir/make_assets.sh" "$out/assets" >/dev/null
link=(-sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0 --preload-file "$out/assets@/bk")
# The floor's loop made a frame callback at the display's refresh, as the engine's frames are: its
# body becomes the frame, what follows the loop the end (tools/web/floor-frames.h runs them).
perl -0777 -pe '
    s/\n  for \(int n = 0; n < frames; \+\+n\) \{\n/\n  floor_frames::drive([&, n = 0]() mutable {\n/ or die "no frame loop\n";
    s/\n    \}\n  \}\n\n  double checksum = 0;/\n    }\n    return ++n < frames;\n  }, [&] {\n  double checksum = 0;/ or die "no loop end\n";
    s/\n  return 0;\n\}\s*\z/\n  return 0;\n  });\n}\n/ or die "no end of main\n";
' "$floor_dir/busy_kitchen_floor.cpp" > "$out/floor.cpp" || { echo "web-busy-kitchen: the floor program's loop is not as expected" >&2; exit 1; }
em++ -std=c++20 -O2 -include "$root/tools/web/floor-frames.h" "$out/floor.cpp" -I"$prefix/include/SDL2" \
    "$prefix/lib/libSDL2_image.a" "$prefix/lib/libSDL2.a" "${link[@]}" -o "$out/floor.js"
cmake "$root/build/web/cmake" -DNOODLE_BK_ASSETS="$out/assets" >/dev/null
cmake --build "$root/build/web/cmake" -j"${NOODLE_JOBS:-6}" --target busy-kitchen >/dev/null
cp "$root/build/web/cmake/busy-kitchen.js" "$out/engine.js"
cp "$root/build/web/cmake/busy-kitchen.wasm" "$root/build/web/cmake/busy-kitchen.data" "$out/"
sed -i 's/busy-kitchen\.\(wasm\|data\)/engine.\1/g' "$out/engine.js"
for f in busy-kitchen.wasm busy-kitchen.data; do mv "$out/$f" "$out/engine.${f#busy-kitchen.}"; done
cp "$root/tools/web/bench.html" "$out/"
[ -d "$root/tools/web/node_modules" ] || (cd "$root/tools/web" && npm ci --no-audit --no-fund --loglevel=error)
node "$root/tools/web/busy-kitchen.mjs" "$out" "$pairs"
