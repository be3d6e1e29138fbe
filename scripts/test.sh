#!/usr/bin/env bash
# Installs what is missing, builds, runs a short smoke of every fuzz target, the whole suite under
# the sanitizers, and the whole suite. Under CI (CI=true) a skipped test fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
bash scripts/install-deps.sh
bash scripts/build.sh
build="${BUILD_DIR:-build}"
status=0
times=()
phase() { # name command...
  local name="$1" begin=$SECONDS rc=0
  shift
  "$@" || rc=$?
  if [ "$rc" -eq 0 ]; then
    times+=("$name: $((SECONDS - begin)) s")
  else
    times+=("$name: $((SECONDS - begin)) s, FAILED")
    status=$rc
  fi
}
times+=("install and build: $((SECONDS - started)) s")
# The fuzz smoke and the sanitizer pass (AddressSanitizer, LeakSanitizer, UBSan over the whole
# suite) run first, so that the plain suite's summary closes the output.
phase "fuzz smoke" bash scripts/fuzz.sh --smoke
phase "sanitizer pass (build and suite)" bash scripts/sanitize.sh
phase "suite" bash scripts/run-ctest.sh "$build" --output-on-failure -j "${TEST_JOBS:-$(nproc)}" --timeout 900
echo
printf '%s\n' "${times[@]}" "total: $((SECONDS - started)) s"
exit $status
