#!/usr/bin/env bash
# Runs the differential check in two builds of the core and compares their
# block digests; on a difference, lists the first block that differs in both
# builds and shows the first input whose results part.
#   compare-differential.sh [--split N] "COMMAND A" "COMMAND B" [tovari_differential options]
# A command is split at blanks ("node build-web/tovari_differential.js").
# --split N runs each build as N processes over parts of the blocks (all of
# them at once: give the machine's cores).
set -euo pipefail
split=1
if [ "${1:-}" = "--split" ]; then
  split=$2
  shift 2
fi
a=$1
b=$2
shift 2
inputs=10000000
block=10000
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[$i]}" in
    --inputs) inputs=${args[$((i + 1))]} ;;
    --block-size) block=${args[$((i + 1))]} ;;
  esac
done
blocks=$(( (inputs + block - 1) / block ))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s)
pids=()
for side in a b; do
  command=$a
  [ $side = b ] && command=$b
  for ((p = 0; p < split; p++)); do
    from=$(( blocks * p / split ))
    to=$(( blocks * (p + 1) / split ))
    # shellcheck disable=SC2086
    $command "$@" --blocks $from $to >"$work/$side.$p" 2>"$work/$side.$p.err" &
    pids+=($!)
  done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
for side in a b; do
  for ((p = 0; p < split; p++)); do cat "$work/$side.$p"; done >"$work/$side.txt"
  echo "$side: $(cat "$work"/$side.*.err | tr '\n' ' ')"
done
if [ $status -ne 0 ]; then
  echo "a program failed (status $status)"
  exit 1
fi
grep '^block' "$work/a.txt" >"$work/a.blocks" || true
grep '^block' "$work/b.txt" >"$work/b.blocks" || true
if [ "$(wc -l <"$work/a.blocks")" -ne "$blocks" ]; then
  echo "$(wc -l <"$work/a.blocks") blocks of $blocks"
  exit 1
fi
if cmp -s "$work/a.blocks" "$work/b.blocks"; then
  awk '$1 == "family" { name = $2; for (i = 3; i < NF; i++) name = name " " $i; n[name] += $NF }
       END { for (f in n) printf "  %-16s %d\n", f, n[f] }' "$work/a.txt" | sort
  awk '$1 == "inputs" { total += $2 } END { printf "inputs %d\n", total }' "$work/a.txt"
  echo "the same digests in both builds ($(( $(date +%s) - start )) s)"
  exit 0
fi
first=$(diff "$work/a.blocks" "$work/b.blocks" | grep -m1 -E '^< block' | awk '{print $3}' || true)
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
