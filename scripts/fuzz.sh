#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan into build-fuzz/, then
# runs each of them.
#   scripts/fuzz.sh --smoke          every target for a few seconds (about 30 s in all)
#   scripts/fuzz.sh SECONDS [NAME]   every target (or the one named) for SECONDS each
set -euo pipefail
cd "$(dirname "$0")/.."
build="${FUZZ_BUILD_DIR:-build-fuzz}"
mode="${1:---smoke}"
only="${2:-}"
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DTANDELO_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
mapfile -t targets < <(find "$build" -maxdepth 3 -type f -name '*_fuzz' -perm -u+x | sort)
if [ ${#targets[@]} -eq 0 ]; then echo "no fuzz targets"; exit 0; fi
if [ "$mode" = "--smoke" ]; then
  seconds=$(( 30 / ${#targets[@]} )); [ "$seconds" -lt 2 ] && seconds=2
else
  seconds="$mode"
fi
failed=0
for t in "${targets[@]}"; do
  name=$(basename "$t")
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  corpus="$build/corpus/$name"; mkdir -p "$corpus"
  seeds=()
  dir="fuzz/corpus/$name"; [ -d "$dir" ] && seeds+=("$dir")
  log="$build/$name.log"
  # Crash, leak and time-out inputs are written beside the log, never into the work tree.
  if "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/$name-" \
       "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
    echo "fuzz $name: ${runs:-?} executions in ${seconds}s, no crash"
  else
    echo "fuzz $name: FAILED"; tail -40 "$log"; failed=1
  fi
done
exit $failed
