#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tovari.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/tovari "$@"
