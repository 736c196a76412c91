#!/usr/bin/env bash
# Builds the multi-threaded tests with clang under ThreadSanitizer and runs them: every family of
# the function library from 8 threads at once, and one calculator per thread.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --sanitizers
CC=clang CXX=clang++ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSFCALC_TSAN=ON -DSFCALC_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$(nproc)" --target threads_test calculator_test
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
./build-tsan/tests/threads_test
./build-tsan/tests/calculator_test
