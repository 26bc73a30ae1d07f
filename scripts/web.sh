#!/usr/bin/env bash
# Builds the web edition in build-web/ with Debian's emscripten: the
# program's core for WebAssembly and the page, build-web/tovari.html
# (one file to open in a browser), and build-web/site/, the copy for a web
# server (the page, its manifest and icons, a service worker that keeps it
# for use offline, the Japanese guide). Installs emscripten, nodejs and python3
# from Debian's archive when they are missing (root or sudo needed then).
#   scripts/web.sh            build
#   scripts/web.sh --check    build, then check the WebAssembly core under
#                             node: the shared table of cases (by the core
#                             and by the page's session), the page's files
#                             and practice,
#                             and the differential check against the desktop core
#                             (built in build/ as tests/tovari_differential)
# TOVARI_DIFFERENTIAL_INPUTS sets the check's number of inputs (10000000).
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then check=1; fi

scripts/install-missing.sh emscripten nodejs python3 cmake make

# em++ runs its JavaScript tools with node and finds Debian's node modules
# (acorn) only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcmake cmake -S web -B build-web >/dev/null
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
cmake --build build-web -j"$jobs"
echo "The web edition: build-web/tovari.html, and for a web server build-web/site/"
if [ $check -eq 0 ]; then exit 0; fi

node build-web/tovari_cases.js tests/shared/cases/*.txt
# The page's module: the shared table cases driven as the page drives them,
# the page's files and its practice.
node tests/web/module/page-cases.js build-web/tovari_module.js tests/shared/cases/*.txt
node tests/web/module/page-files.js build-web/tovari_module.js
node tests/web/module/page-practice.js build-web/tovari_module.js

cmake -S . -B build >/dev/null
cmake --build build --target tovari_differential -j"$jobs"
tests/crossbuild/compare-differential.sh --split "$jobs" build/tests/tovari_differential \
  "node build-web/tovari_differential.js" --inputs "${TOVARI_DIFFERENTIAL_INPUTS:-10000000}"
