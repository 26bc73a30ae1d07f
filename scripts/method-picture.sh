#!/usr/bin/env bash
# Typesets the method picture and writes it to data/method-picture.pgm, the
# picture the program shows. Run after changing its typesetting or the
# Mincho faces; the app tests compare the stored picture with the typeset one.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build --target tovari_write_method_picture -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/tovari_write_method_picture data/method-picture.pgm
