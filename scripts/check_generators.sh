#!/usr/bin/env bash
# Checks that every committed reference table (tests/data) and every generated coefficient table
# (mathlib) is what its generator gives, computing the reference tables in parallel on every core.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --generators
/usr/bin/python3 tools/chebfit.py --check
/usr/bin/python3 tools/rgamma_taylor.py --check
/usr/bin/python3 tools/exact_tables.py --check
/usr/bin/python3 tools/refgen.py --check
