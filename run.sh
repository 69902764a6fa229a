#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the bundled content.
# Every option is passed to the game; ./run.sh --help lists them.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target game >/dev/null

exec build/app/game --content-dir "$PWD/content" "$@"
