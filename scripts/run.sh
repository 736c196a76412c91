#!/usr/bin/env bash
# Builds sfcalc (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target sfcalc >/dev/null
exec ./build/sfcalc
