#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless (Qt's offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

build=${MQF_BUILD_DIR:-build}
cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

source scripts/headless-env.sh
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
