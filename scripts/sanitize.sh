#!/usr/bin/env bash
# Builds the program and every test program with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the tests there.
# Any memory error or undefined behaviour ends the test program that meets
# it, so ctest reports that test as failed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVARI_SANITIZE=ON -DTOVARI_TESTS=ON -DTOVARI_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
# No strict_string_checks: libxkbcommon-x11 hands strndup a buffer without a
# final NUL, which that check reports although strndup stops at the length.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Leaks are reported, except those of the system libraries below the
# platform plugin: on a real X server (the end-to-end test) libdbus keeps a
# buffer that it never frees.
cat >build-asan/lsan.supp <<'SUPP'
leak:libdbus-1.so
SUPP
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/build-asan/lsan.supp:print_suppressions=0}"
# The unit tests choose the offscreen platform themselves (test property);
# the end-to-end test needs its own X server, so the platform is not forced here.
ctest --test-dir build-asan --output-on-failure
