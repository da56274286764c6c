#!/usr/bin/env bash
# What CI checks beyond the test command: the format of every file, and the whole suite once more
# built with AddressSanitizer and UndefinedBehaviorSanitizer. Run after ./scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

build=${MQF_BUILD_DIR:-build}
cmake --build "$build" --target format-check

asan_build=${MQF_SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$asan_build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DMQF_SANITIZE=ON
cmake --build "$asan_build" -j"$(nproc)"

source scripts/headless-env.sh
# Qt and fontconfig keep caches for the life of the process; they are not ours to free.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$asan_build" --output-on-failure -j"$(nproc)"
