#!/usr/bin/env bash
# Builds the libFuzzer target for Evaluate (clang, ASan + UBSan) and runs it for a bounded time.
# The fuzzer's progress lines go to a log; what is printed is its final statistics, or, when it
# finds something, the end of the log with the report and the reproducing input.
# usage: scripts/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/setup.sh --sanitizers
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSFCALC_FUZZ=ON -DSFCALC_SANITIZE=ON -DBUILD_TESTING=OFF -DSFCALC_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target evaluate_fuzz >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work/"
log="$work/fuzz.log"
status=0
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./build-fuzz/fuzz/evaluate_fuzz -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
  -dict=fuzz/evaluate.dict -artifact_prefix="$PWD/build-fuzz/" "$work" >"$log" 2>&1 || status=$?
if ((status)); then
  tail -n 60 "$log"
  echo "evaluate_fuzz failed (status $status); the input is under build-fuzz/"
  exit "$status"
fi
grep -E '^(stat::|Done )' "$log"
