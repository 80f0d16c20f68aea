#!/usr/bin/env bash
# Lets the sanitizer build of the player (build/test/game, made by ./test.sh) play itself for
# SECONDS of game time (default 3600) and fails on any error or warning line but the hero's
# prescribed walk diagnostic (an error while it walks to an enemy, a warning while it walks to the
# stage's end), on a leak or any other sanitizer report, and on a failed exit.
#   scripts/soak.sh [SECONDS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
seed=${2:-11}
game=build/test/game
allowed=$'error: Invalid switch to move animation\nwarning: Invalid switch to move animation'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start=$(date +%s)
status=0
ASAN_OPTIONS=detect_leaks=1 "$game" --prefs "$work/prefs.json" --autoplay --seconds "$seconds" --seed "$seed" \
  >"$work/out" 2>"$work/err" || status=$?
wall=$(( $(date +%s) - start ))

failed=0
if [ "$status" -ne 0 ]; then echo "soak: the player exited with $status"; failed=1; fi
if grep -E '^(error|warning): ' "$work/out" | grep -qvxF "$allowed"; then
  echo "soak: unexpected log lines (count, line):"
  grep -E '^(error|warning): ' "$work/out" | grep -vxF "$allowed" | sort | uniq -c | sort -rn | head -20
  failed=1
fi
if [ -s "$work/err" ]; then echo "soak: the player wrote to standard error:"; head -40 "$work/err"; failed=1; fi
echo "soak: $seconds s of game time, seed $seed, in $wall s wall time; $(wc -l <"$work/out") lines," \
  "$(grep -cxF "$allowed" "$work/out" || true) of them the walk diagnostic"
exit $failed
