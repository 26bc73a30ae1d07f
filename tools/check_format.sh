#!/usr/bin/env bash
# Fails when a C++ file that git tracks is not laid out as .clang-format
# says, and names each such file.   tools/check_format.sh [REPO]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${#files[@]}" -eq 0 ]; then
  echo "no C++ files found in $(pwd)"
  exit 1
fi
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  printf '%s\n' "$report" | grep -o '^[^:]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u | sed 's/^/not laid out by .clang-format: /'
  echo "Lay them out with: clang-format -i \$(git ls-files '*.cpp' '*.h')"
  exit 1
fi
echo "${#files[@]} files laid out by .clang-format"
