#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for a bounded
# time, FUZZ_SECONDS (default 15) apiece, starting from its seeds in
# fuzz/corpus/<target>/. New inputs collect in build-fuzz/corpus/<target>/;
# an input that fails is written to build-fuzz/findings/<target>/ and ends
# the script with an error. Extra arguments go to every fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-15}"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for target in reader strtofloat summary classes sheet text; do
  work="build-fuzz/corpus/$target"
  findings="build-fuzz/findings/$target"
  mkdir -p "$work" "$findings"
  echo "== fuzz_$target for ${seconds} s"
  log="build-fuzz/fuzz_$target.log"
  # The seeds are read but never written to; the first directory collects.
  if ! build-fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -max_len=8192 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$@" "$work" "fuzz/corpus/$target" >"$log" 2>&1 ||
      compgen -G "$findings/*" >/dev/null; then
    tail -n 60 "$log" >&2
    echo "fuzz_$target failed; the input is in $findings/, the whole log in $log" >&2
    exit 1
  fi
  grep -E '^(#[0-9]+\s+DONE|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' "$log"
done
