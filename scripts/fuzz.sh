#!/usr/bin/env bash
# Builds the libFuzzer target for Evaluate (clang, ASan + UBSan) and runs it for a bounded time.
# usage: scripts/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/setup.sh --sanitizers
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSFCALC_FUZZ=ON -DSFCALC_SANITIZE=ON -DBUILD_TESTING=OFF -DSFCALC_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target evaluate_fuzz
work=$(mktemp -d)
cp fuzz/corpus/* "$work/"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./build-fuzz/fuzz/evaluate_fuzz -max_total_time="$seconds" -max_len=256 \
  -dict=fuzz/evaluate.dict "$work"
rm -rf "$work"
