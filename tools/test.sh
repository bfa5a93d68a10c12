#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (headless: no display needed).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/setup.sh
cmake --preset debug -DNOODLE_WARNINGS_AS_ERRORS=ON
cmake --build --preset debug -j"$(nproc)"
ctest --preset debug -j"$(nproc)"

# The headless autoplay and the monkey once more under AddressSanitizer and UndefinedBehaviorSanitizer:
# one extra build, of the game alone (the whole suite under them: ctest --preset asan).
cmake --preset asan
cmake --build --preset asan -j"$(nproc)" --target noodle-kitchen
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export UBSAN_OPTIONS=print_stacktrace=1
build/asan/noodle-kitchen --headless --autoplay --seconds 300 --data-dir "$data/autoplay" --log "$data/autoplay.log" ||
    { tail -n 40 "$data/autoplay.log"; exit 1; }
build/asan/noodle-kitchen --monkey 3000 --data-dir "$data/monkey" --log "$data/monkey.log" ||
    { tail -n 40 "$data/monkey.log"; exit 1; }

# The fuzzers' corpus and kept crashes once more under clang's UndefinedBehaviorSanitizer, which also
# catches a number too big for the integer it is turned into (GCC's leaves that check out).
cmake --preset ubsan
cmake --build --preset ubsan -j"$(nproc)" --target noodle-tests
ctest --preset ubsan -R FuzzCorpus

# The Debian package: built from this tree without the suite (it has just run), lintian-clean,
# installed and played.
bash tools/package-test.sh

# The browser build, played in Debian's Chromium, headless (its libraries are built once per machine:
# about 4 minutes on six cores, then reused).
NOODLE_JOBS="$(nproc)" bash tools/web.sh
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
node tools/web/browser-test.mjs build/web/site build/debug/noodle-kitchen
