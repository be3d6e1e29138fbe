#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UBSan into build-asan/ (or $ASAN_BUILD_DIR)
# and runs every test there. Any memory fault, leak or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${ASAN_BUILD_DIR:-build-asan}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$(nproc)"

# Left out here, kept in the normal pass: tests that measure resident memory, which the
# sanitizer's shadow memory and quarantine make meaningless.
skip='^(LinkShareTest\.(GibibyteDownloadIsExactWithFlatMemory|HostileClientsLeaveMemoryFlatAndADownloadWhole)|MdnsPairTest\.TwoThousandNamesOfStrangersLeaveRoomForARealDevice|Servers/NasCloudServers\.AGibibyte(GoesEachWayWhole|StreamsEachWayWhole)WithFlatMemory/(webdav|sftp)( .*)?)$'

# strndup is not intercepted: with strict string checks the runtime reads its argument up to a
# terminator that strndup never needs, and reports system libraries (libxkbcommon-x11 starting
# the X connection, libssh writing a key) that hand it exactly n unterminated bytes.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:intercept_strndup=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
bash scripts/run-ctest.sh "$build" --output-on-failure -j "${TEST_JOBS:-$(nproc)}" --timeout 900 -E "$skip"
