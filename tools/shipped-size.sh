#!/usr/bin/env bash
# What the game ships, against the plain SDL2 floor program of the shared bench folder: each binary,
# stripped, plus every shared library the dynamic loader opens for it (ldd), in bytes on disk. Prints
# both totals, their ratio, and the libraries the game opens that the floor does not.
#   tools/shipped-size.sh [BINARY]      # default build/release/noodle-kitchen
# FLOOR_DIR holds busy_kitchen_floor.cpp (default /work/shared/bench).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$root/build/release/noodle-kitchen}"
floor_dir="${FLOOR_DIR:-/work/shared/bench}"
[ -x "$game" ] || { echo "shipped-size: no game binary at $game; build it first: cmake --preset release && cmake --build --preset release -j8" >&2; exit 2; }
[ -f "$floor_dir/busy_kitchen_floor.cpp" ] || { echo "shipped-size: no floor program in $floor_dir (set FLOOR_DIR)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 "$floor_dir/busy_kitchen_floor.cpp" -o "$work/floor" $(pkg-config --cflags --libs sdl2 SDL2_image)
cp "$game" "$work/game"
strip "$work/floor" "$work/game"

libraries() { ldd "$1" | awk '/=> \// { print $3 }' | xargs -r readlink -f | sort -u; }
bytes() { xargs -r stat -c %s | awk '{ s += $1 } END { print s + 0 }'; }
mib() { awk -v b="$1" 'BEGIN { printf "%.2f MiB", b / 1048576 }'; }

libraries "$work/floor" > "$work/floor.libs"
libraries "$work/game" > "$work/game.libs"
floorBinary=$(stat -c %s "$work/floor") gameBinary=$(stat -c %s "$work/game")
floorLibs=$(bytes < "$work/floor.libs") gameLibs=$(bytes < "$work/game.libs")
floorAll=$((floorBinary + floorLibs)) gameAll=$((gameBinary + gameLibs))

echo "the game's own, beyond the floor's libraries:"
comm -13 "$work/floor.libs" "$work/game.libs" | xargs -r stat -c "%s %n" | sort -rn |
    awk '{ printf "  %8.2f MiB  %s\n", $1 / 1048576, $2 }'
echo "floor: binary $(mib "$floorBinary") + $(wc -l < "$work/floor.libs") libraries $(mib "$floorLibs") = $(mib "$floorAll")"
echo "game:  binary $(mib "$gameBinary") + $(wc -l < "$work/game.libs") libraries $(mib "$gameLibs") = $(mib "$gameAll")"
awk -v g="$gameAll" -v f="$floorAll" 'BEGIN { printf "shipped size game/floor: x%.2f (%+.2f MiB)\n", g / f, (g - f) / 1048576 }'
