#!/usr/bin/env bash
# Builds the headless player and runs it; any arguments go to the game (default: --autoplay).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF -DTORVANE_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target game_app >/dev/null
if [ $# -eq 0 ]; then set -- --autoplay; fi
exec build/release/game "$@"
