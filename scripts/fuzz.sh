#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang with libFuzzer, AddressSanitizer and UBSan) and
# runs them all at once, each for SECONDS seconds (default 30) on its seed corpus in
# tests/fuzz/corpus plus what earlier runs found (build/fuzz/corpus). Inputs that crash, leak or
# hang are written to build/fuzz/findings; the script fails when any target has a finding.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 PrefsFile
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

scripts/deps.sh
CXX=clang++-14 cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DTORVANE_FUZZ=ON -DTORVANE_SANITIZE=ON -DTORVANE_TESTS=OFF -DTORVANE_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p build/fuzz/findings
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t"
  "build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/findings/$t-" "build/fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
    >"build/fuzz/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then status=ok; else status=FINDING; failed=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build/fuzz/$t.log" | tail -1)
  echo "fuzz $t: $status, ${runs:-?} executions in $seconds s (log: build/fuzz/$t.log)"
  [ "$status" = ok ] || grep -E "ERROR|fuzz finding|Test unit written" "build/fuzz/$t.log" | head -5 || true
done
exit $failed
