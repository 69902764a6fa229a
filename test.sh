#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. With CI set it also runs the tests
# under AddressSanitizer + UndefinedBehaviorSanitizer and gives each fuzz target a short run.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps

# JOBS sets the job count of the builds and the test runs (default: the processor count).
jobs=${JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "test.sh: JOBS wants a whole number above 0, not '$jobs'" >&2
    exit 2
fi

# The three build trees take several GB; say so up front when the disk is short, not halfway through.
free_kb=$(df -Pk . | awk 'NR == 2 {print $4}')
if [ -n "${CI:-}" ] && [ "${free_kb:-0}" -lt 12000000 ]; then
    echo "warning: only $((free_kb / 1024)) MB free here; the builds need about 12 GB" >&2
fi

build_and_test() {
    local dir=$1
    shift
    echo "-- configuring $dir"
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    echo "-- building $dir with $jobs jobs (a first build takes about 20 to 30 minutes on 8 cores)"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

# On a short disk a tested tree makes room for the next one; it is rebuilt from ccache next time.
make_room_after() {
    local dir=$1 free_kb
    free_kb=$(df -Pk . | awk 'NR == 2 {print $4}')
    if [ "${free_kb:-0}" -lt 20000000 ]; then
        echo "-- only $((free_kb / 1024)) MB free: removing the tested tree $dir to make room"
        rm -rf "$dir"
    fi
}

echo "== tests"
build_and_test build

if [ -n "${CI:-}" ]; then
    make_room_after build
    # The sanitizer tree is a development build, so the developer-only commands and the battle test
    # harness are tested too; the plain tree tests the build players get.
    echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer (development build)"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        build_and_test build-asan -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF -DGAME_DEV_BUILD=ON

    make_room_after build-asan
    echo "== fuzz targets"
    CXX=clang++ build_and_test build-fuzz -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF
fi
