#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (headless: no display needed).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/setup.sh
cmake --preset debug -DNOODLE_WARNINGS_AS_ERRORS=ON
cmake --build --preset debug -j"$(nproc)"
ctest --preset debug -j"$(nproc)"
