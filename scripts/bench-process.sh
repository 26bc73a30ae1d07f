#!/usr/bin/env bash
# Builds the two whole-process benchmark programs in Release in build-bench/
# and times them as whole processes, alternating, on the offscreen platform:
# the program from start to its first figure saved as a bitmap, a bare Qt
# Widgets program showing one Japanese label, and the toolkit's floor for this
# window (the same visible widgets and figure pixels without the program's
# work). Prints medians, peak memory and the ratios to the bare label.
# Extra arguments go to the timing script (--runs N, --warmup N).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTOVARI_BENCH=ON -DTOVARI_TESTS=OFF >/dev/null
cmake --build build-bench --target tovari_first_figure tovari_bare_label tovari_window_floor -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
exec python3 bench/process/time_processes.py \
  build-bench/bench/tovari_first_figure build-bench/bench/tovari_bare_label \
  --floor build-bench/bench/tovari_window_floor "$@"
