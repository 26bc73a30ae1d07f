#!/usr/bin/env bash
# Starts the real program on a private X server and checks, from screenshots
# and real key presses, what a person at the screen would see.
#   run_e2e.sh PATH/TO/tovari
# TOVARI_UPDATE_SCREENSHOT=1 also writes the start-up view to docs/screenshot.png
# and the main window with the working window to docs/working.png.
# TOVARI_E2E_SCREEN=WxH sets the screen (1280x800 unless given); on a screen
# wide enough the working window stands beside the main window.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:?usage: run_e2e.sh PATH/TO/tovari}")"

for tool in xvfb-run xdotool xmodmap import convert python3; do
  command -v "$tool" >/dev/null || { echo "run_e2e.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

export QT_QPA_PLATFORM=xcb
screenshot_out=""
if [ "${TOVARI_UPDATE_SCREENSHOT:-}" = 1 ]; then
  screenshot_out="$(cd "$here/../.." && pwd)/docs/screenshot.png"
fi
screen="${TOVARI_E2E_SCREEN:-1280x800}"
export PYTHONDONTWRITEBYTECODE=1
exec xvfb-run -a -s "-screen 0 ${screen}x24" \
  python3 "$here/e2e_scenario.py" "$program" "$screenshot_out"
