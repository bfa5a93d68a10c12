#!/usr/bin/env bash
# The game for the browser: builds the site into build/web/site/ (index.html and what it loads) with
# Debian's emscripten, or builds it when needed and serves it on 127.0.0.1:PORT.
#   bash tools/web.sh                 # build
#   bash tools/web.sh --serve PORT    # build when needed, then serve in the foreground (Ctrl+C ends)
# SDL2 and its satellites are built for the browser once per machine, into NOODLE_WEB_CACHE (default
# ~/.cache/noodle-kitchen-web), outside the clone; a change of emscripten or of tools/web/libraries.sh
# builds them anew.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port=""
case "${1:-}" in
    "") ;;
    --serve) port="${2:-}"; [[ "$port" =~ ^[0-9]+$ ]] || { echo "web.sh: --serve needs a port number" >&2; exit 2; } ;;
    *) echo "web.sh: unknown argument $1 (use no argument, or --serve PORT)" >&2; exit 2 ;;
esac
bash "$root/tools/setup.sh"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's JavaScript tools need Debian's acorn

key="$( (emcc --version | head -n 1; cat "$root/tools/web/libraries.sh") | sha256sum | cut -c1-16)"
cache="${NOODLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/noodle-kitchen-web}"
prefix="$cache/libraries-$key"
if [ ! -f "$prefix/done" ]; then
    echo "Building SDL2 for the browser (once per machine) into $prefix"
    start=$(date +%s)
    bash "$root/tools/web/libraries.sh" "$prefix"
    touch "$prefix/done"
    echo "  took $(( $(date +%s) - start )) s"
fi

build="$root/build/web"
mkdir -p "$build"
# Warnings are the desktop build's to fail on (tools/test.sh): emcc's clang 14 warns of more.
emcmake cmake -S "$root" -B "$build/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNOODLE_WEB_PREFIX="$prefix" \
    -DNOODLE_WARNINGS_AS_ERRORS=OFF >"$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build/cmake" -j"${NOODLE_JOBS:-6}" --target noodle-kitchen

# The site: the page, the game and its icons, and the service worker with this build's name.
site="$build/site"
page="$root/src/platform/backend/web/page"
rm -rf "$site.new"
mkdir -p "$site.new/icons"
cp "$page/index.html" "$page/page.js" "$page/manifest.webmanifest" "$site.new/"
cp "$build/cmake/noodle-kitchen.js" "$build/cmake/noodle-kitchen.wasm" "$build/cmake/noodle-kitchen.data" "$site.new/"
icon="$build/icon-png"
if [ ! -x "$icon" ] || [ "$root/tools/icon-png/icon_png.cpp" -nt "$icon" ]; then
    g++ -std=c++20 -O2 "$root/tools/icon-png/icon_png.cpp" -o "$icon" $(pkg-config --cflags --libs sdl2 SDL2_image)
fi
for size in 192 512; do "$icon" "$root/assets/icons/noodle-kitchen.svg" "$size" "$site.new/icons/icon-$size.png"; done
files=$(cd "$site.new" && find . -type f | sed 's|^\./||' | sort)
build_id=$(cd "$site.new" && cat $files | sha256sum | cut -c1-12)
list=$( (echo "./"; echo "$files") | sed 's/.*/"&"/' | paste -sd, -)
sed -e "s|@BUILD@|$build_id|" -e "s|@FILES@|$list|" "$page/service-worker.js" > "$site.new/service-worker.js"
rm -rf "$site"
mv "$site.new" "$site"
echo "Site: $site ($(du -sk "$site" | cut -f1) KiB, build $build_id)"

[ -n "$port" ] && exec node "$root/tools/web/serve.mjs" "$site" "$port"
exit 0
