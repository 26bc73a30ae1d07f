#!/usr/bin/env bash
# Configures and builds the program, its tests and its benchmarks in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVARI_BENCH=ON
cmake --build build -j"$(nproc)"
