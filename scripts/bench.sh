#!/usr/bin/env bash
# Builds the benchmarks in Release in build-bench/ and runs them on the
# offscreen platform. Every benchmark runs in several repetitions and only
# the aggregates are shown: the median is the figure to quote.
# Extra arguments go to Google Benchmark, e.g. --benchmark_filter=Sort.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTOVARI_BENCH=ON -DTOVARI_TESTS=OFF >/dev/null
cmake --build build-bench --target tovari_bench -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
exec build-bench/bench/tovari_bench \
  --benchmark_repetitions="${BENCH_REPETITIONS:-10}" \
  --benchmark_display_aggregates_only=true \
  "$@"
