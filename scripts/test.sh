#!/usr/bin/env bash
# Installs what is missing, builds from scratch, and runs every test: the
# desktop's, and the web edition's (its WebAssembly core under node, the
# page in headless Chromium and in WebKit) on the web build beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
rm -rf build build-web
start=$SECONDS
# The web edition's tests join ctest (tests/CMakeLists.txt, TOVARI_WEB_TESTS).
cmake -S . -B build -DTOVARI_WEB_TESTS=ON >/dev/null
scripts/build.sh
echo "desktop build: $((SECONDS - start)) s"
start=$SECONDS
scripts/web.sh
echo "web build: $((SECONDS - start)) s"
ctest --test-dir build --output-on-failure
