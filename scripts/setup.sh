#!/usr/bin/env bash
# Installs, from Debian's archive, whatever of the build and test tools is
# missing on this machine. Needs root (or sudo) only when something is missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  qt6-svg-dev poppler-utils
  libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth xdotool x11-xserver-utils imagemagick python3
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream
  emscripten nodejs
  chromium chromium-driver python3-selenium webkit2gtk-driver
)
"$(dirname "$0")/install-missing.sh" "${packages[@]}"
# axe-core for the page's accessibility tests, from the npm registry (npm
# comes with Node; Debian's own npm package where it does not).
command -v npm >/dev/null || "$(dirname "$0")/install-missing.sh" npm
"$(dirname "$0")/install-axe.sh"
