#!/usr/bin/env bash
# Runs the differential check in two builds of the core side by side and
# compares their digests; on a difference, lists the first block that
# differs in both builds and shows where the listings part.
#   compare-differential.sh "COMMAND A" "COMMAND B" [tovari_differential options]
# A command is split at blanks ("node build-web/tovari_differential.js").
set -euo pipefail
a=$1
b=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s)
# shellcheck disable=SC2086
$a "$@" >"$work/a.txt" 2>"$work/a.err" &
pid_a=$!
# shellcheck disable=SC2086
$b "$@" >"$work/b.txt" 2>"$work/b.err" &
pid_b=$!
status=0
wait $pid_a || status=$?
wait $pid_b || status=$?
echo "A: $(cat "$work/a.err")"
echo "B: $(cat "$work/b.err")"
if [ $status -ne 0 ]; then
  echo "a program failed (status $status)"
  exit 1
fi
if [ ! -s "$work/a.txt" ]; then
  echo "no output"
  exit 1
fi
if cmp -s "$work/a.txt" "$work/b.txt"; then
  grep -E '^(family|inputs)' "$work/a.txt"
  echo "the same digests in both builds ($(( $(date +%s) - start )) s)"
  exit 0
fi
first=$(diff "$work/a.txt" "$work/b.txt" | grep -m1 -E '^< block' | awk '{print $3}' || true)
echo "the builds differ${first:+, first in block $first}"
if [ -n "$first" ]; then
  # shellcheck disable=SC2086
  $a "$@" --show "$first" >"$work/a.show"
  # shellcheck disable=SC2086
  $b "$@" --show "$first" >"$work/b.show"
  diff "$work/a.show" "$work/b.show" | head -n 20 || true
  line=$(diff "$work/a.show" "$work/b.show" | grep -m1 -E '^[0-9]' | sed 's/[^0-9].*//' || true)
  if [ -n "$line" ]; then
    echo "the input:"
    head -n "$line" "$work/a.show" | grep '^input' | tail -n 1 | cut -c1-400
  fi
fi
exit 1
