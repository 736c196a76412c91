#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test; fails on any failure.
# The Python package and its tests are part of it (SFCALC_PYTHON=OFF leaves them out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --python
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DSFCALC_WERROR="${SFCALC_WERROR:-OFF}" -DSFCALC_PYTHON="${SFCALC_PYTHON:-ON}"
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
