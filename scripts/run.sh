#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (headless for now): it prints this
# device's name, fingerprint and control port and runs until Ctrl-C or SIGTERM.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target tandelo
exec "$build/app/tandelo" "$@"
