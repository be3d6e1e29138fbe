#!/usr/bin/env bash
# Installs what is missing, builds, runs a short smoke of every fuzz target, the whole suite under
# the sanitizers, and the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build="${BUILD_DIR:-build}"
status=0
# The fuzz smoke and the sanitizer pass (AddressSanitizer, LeakSanitizer, UBSan over the whole
# suite) run first, so that the plain suite's summary closes the output.
bash scripts/fuzz.sh --smoke || status=$?
bash scripts/sanitize.sh || status=$?
(cd "$build" && ctest --output-on-failure -j "${TEST_JOBS:-$(nproc)}" --timeout 900) || status=$?
exit $status
