#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program: its window opens on the desktop's
# display, with data/app.so (the application) loaded from beside the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target tandelo
exec "$build/runner/tandelo" "$@"
