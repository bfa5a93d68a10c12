#!/usr/bin/env bash
# A copy of the source tree with one include out of line no longer builds: the engine reaching into a
# game header, a lower engine folder reaching up into a higher one (which closes a folder cycle), game
# code reaching SDL. Only the layers target is built, after the same configure as the real build.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude=./assets -cf - . | tar -C "$work" -xf -
ln -s "$source_dir/assets" "$work/assets"
cmake -S "$work" -B "$work/build" -G Ninja >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --target layers >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
grep -q "Engine folders: 0 includes running back up, 0 folder cycles" "$work/build.log" ||
    { echo "the tree as it stands should measure no include running back up"; cat "$work/build.log"; exit 1; }

fails=0
# Each case: the file that gets the include, the include, and what the failed build must say.
while IFS='|' read -r file include expected; do
    cp "$work/src/$file" "$work/original"
    echo "$include" >>"$work/src/$file"
    if cmake --build "$work/build" --target layers >"$work/build.log" 2>&1; then
        echo "FAILED: the build passed with '$include' in $file"
        fails=$((fails + 1))
    elif ! grep -q "$expected" "$work/build.log"; then
        echo "FAILED: the build of '$include' in $file did not say '$expected':"
        cat "$work/build.log"
        fails=$((fails + 1))
    fi
    cp "$work/original" "$work/src/$file"
done <<'CASES'
platform/prefs/PrefStore.cpp|#include "steps/MixingScene.h"|platform/ may not include steps/
platform/core/Object.cpp|#include "platform/render/Camera.h"|a cycle through
platform/core/World.h|#include "platform/engine/Engine.h"|platform/core/ may not include platform/engine/
interaction/dg.cpp|#include <SDL.h>|game code may not include SDL
CASES

cmake --build "$work/build" --target layers >"$work/build.log" 2>&1 || { echo "FAILED: the restored tree does not build"; exit 1; }
[ "$fails" -eq 0 ] || exit 1
echo "every broken include failed the build"
