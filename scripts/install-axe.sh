#!/usr/bin/env bash
# Installs axe-core, at the version tools/axe/package-lock.json pins, from the
# npm registry into tools/axe/node_modules (kept out of git) for the page's
# accessibility tests. Does nothing when that version is there already.
set -euo pipefail
cd "$(dirname "$0")/../tools/axe"
wanted=$(node -p "require('./package-lock.json').packages['node_modules/axe-core'].version")
have=$(node -p "try { require('./node_modules/axe-core/package.json').version } catch (e) { '' }")
if [ "$have" != "$wanted" ]; then
  echo "Installing axe-core $wanted into tools/axe"
  npm ci --no-audit --no-fund --ignore-scripts
fi
