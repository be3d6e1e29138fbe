#!/usr/bin/env bash
# Installs what is missing, builds, runs every test and a short smoke of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build="${BUILD_DIR:-build}"
status=0
# The fuzz smoke runs first so that ctest's summary closes the output.
bash scripts/fuzz.sh --smoke || status=$?
(cd "$build" && ctest --output-on-failure -j "${TEST_JOBS:-$(nproc)}" --timeout 900) || status=$?
exit $status
