#!/usr/bin/env bash
# Checks that every committed reference table (tests/data) and every fitted Chebyshev table
# (mathlib) is what its generator gives, computing the tables in parallel on every core.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --generators
/usr/bin/python3 tools/chebfit.py --check
/usr/bin/python3 tools/refgen.py --check
