#!/usr/bin/env bash
# Runs ctest in the build folder $1 with the remaining arguments. Under CI (CI set to anything
# but "", "0" or "false") a skipped test fails the run, with its name: a skip there means that
# something the suite needs was not installed or could not start.
set -uo pipefail
build="$1"; shift
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
(cd "$build" && ctest "$@") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
ci="$(printf '%s' "${CI:-}" | tr '[:upper:]' '[:lower:]')"
if [ -n "$ci" ] && [ "$ci" != 0 ] && [ "$ci" != false ]; then
  skipped="$(grep -E '\((Skipped|Not Run|Disabled)\)$' "$log" || true)"
  failedSkips="$(grep -E '^ *SKIPPED UNDER CI ' "$log" || true)"
  if [ -n "$skipped" ] || [ -n "$failedSkips" ]; then
    echo "CI: tests were skipped, so something the suite needs is missing:"
    [ -n "$skipped" ] && echo "$skipped"
    [ -n "$failedSkips" ] && echo "$failedSkips"
    status=1
  fi
fi
exit "$status"
