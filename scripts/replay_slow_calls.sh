#!/usr/bin/env bash
# Replays the library fuzzer's inputs (fuzz/library_corpus, and build-fuzz/library_corpus when a
# fuzzing run left one) on a Release build and fails, listing them, on calls slower than 1 ms.
# usage: scripts/replay_slow_calls.sh [PATH...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target library_replay >/dev/null
paths=("$@")
if ((${#paths[@]} == 0)); then
  paths=(fuzz/library_corpus)
  [[ -d build-fuzz/library_corpus ]] && paths+=(build-fuzz/library_corpus)
fi
./build/library_replay "${paths[@]}"
