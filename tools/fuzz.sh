#!/usr/bin/env bash
# Fuzzes the scene loader or the preference store under libFuzzer (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer, float-to-int overflow included), then keeps the inputs that reached new
# code in fuzz/corpus/TARGET.
#
#   bash tools/fuzz.sh sceneLoader [SECONDS]     # default 60
#   bash tools/fuzz.sh prefStore [SECONDS]
#
# A crash is written to fuzz/crashes/TARGET/; commit it with its fix: the test suite replays every
# file in fuzz/corpus/ and fuzz/crashes/ with the normal compiler (FuzzCorpus tests).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/setup.sh
target="${1:-}"
seconds="${2:-60}"
case "$target" in
    sceneLoader) seeds=(assets/scenes) ;;
    prefStore) seeds=() ;;
    *) echo "usage: bash tools/fuzz.sh sceneLoader|prefStore [SECONDS]" >&2; exit 2 ;;
esac
# clang 14 cannot emit the function-type check together with coverage in coroutines: that one is off.
flags="-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize=function -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DNOODLE_FUZZ=ON >/dev/null
cmake --build build/fuzz -j8 --target "fuzz-$target"

corpus="fuzz/corpus/$target"
crashes="fuzz/crashes/$target"
mkdir -p "$corpus" "$crashes"
found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
# The leak checker would report the sound and font libraries' own process-long allocations.
export ASAN_OPTIONS=detect_leaks=0
status=0
"build/fuzz/fuzz/fuzz-$target" "$found" "$corpus" "${seeds[@]}" -dict="fuzz/$target.dict" -max_len=16384 \
    -timeout=10 -max_total_time="$seconds" -artifact_prefix="$crashes/" -print_final_stats=1 || status=$?
# Keep only what reaches code the kept corpus does not.
"build/fuzz/fuzz/fuzz-$target" -merge=1 "$corpus" "$found" "${seeds[@]}" -dict="fuzz/$target.dict" \
    -max_len=16384 -timeout=10 >/dev/null 2>&1 || true
exit "$status"
