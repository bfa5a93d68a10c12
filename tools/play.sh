#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it (full screen; F11 for a window). Extra
# arguments go to the game (for example --windowed --size 1920x1080). Without a display, run it
# under xvfb-run or use --headless.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/setup.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)" --target noodle-kitchen
exec ./build/release/noodle-kitchen "$@"
