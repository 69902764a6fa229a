#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the bundled content.
# Every option is passed to the game; ./run.sh --help lists them. JOBS sets the build's job count
# (default: the processor count).
set -euo pipefail
cd "$(dirname "$0")"

jobs=${JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "run.sh: JOBS wants a whole number above 0, not '$jobs'" >&2
    exit 2
fi

scripts/install-deps
# The build's progress goes to standard error, so the game's own output stays apart.
if [ ! -x build/app/game ]; then
    echo "run.sh: first build of the game in build/ with $jobs jobs (about 10 to 15 minutes on 8 cores)" >&2
fi
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$jobs" --target game >&2

exec build/app/game --content-dir "$PWD/content" "$@"
