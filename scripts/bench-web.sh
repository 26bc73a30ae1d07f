#!/usr/bin/env bash
# The web edition's benchmark in headless Chromium (bench/web/bench_page.py):
# build-web/tovari.html opened until its first figure is painted, against the
# same page whose WebAssembly module is never started, alternating, medians;
# a 1 MiB file opened against the core's decoding of it, keys typed at the end
# of that memo, and a 4 MiB file opened, each against its goal; a 255-row
# regrouping timed in the page; the file's size.
#   scripts/bench-web.sh [--rounds N]     (15 rounds of each page by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh >/dev/null
# Debian's python3, which has python3-selenium.
exec /usr/bin/python3 bench/web/bench_page.py build-web/tovari.html "$@"
