#!/usr/bin/env bash
# Builds the application, fills a demo application folder with question banks (a bank that is
# already there is kept) and starts the application on it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

build=${MQF_BUILD_DIR:-build}
cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)" --target MQFConvert mqf-demo-banks

app_folder="$build/demo"
"$build/tools/mqf-demo-banks" "$app_folder"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): the application needs a desktop session." >&2
  echo "The demo application folder is ready at $app_folder; start $app_folder/MQFConvert/bin/MQFConvert from a desktop." >&2
  exit 1
fi
exec "$app_folder/MQFConvert/bin/MQFConvert"
