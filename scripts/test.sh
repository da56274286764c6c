#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless (Qt's offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

build=${MQF_BUILD_DIR:-build}
cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
