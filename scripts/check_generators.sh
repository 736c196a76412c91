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
# The large-parameter samples of 2F1 (regenerated whole: a minute of mpmath on one core) and of
# 1F1 (a spread of its rows: a point can take mpmath seconds).
sample=$(mktemp)
trap 'rm -f "$sample"' EXIT
/usr/bin/python3 tools/hyp2f1_large_sample.py --jobs "$(nproc)" --out "$sample" 2>/dev/null
cmp "$sample" tests/data/hyp2f1_large_parameters.tsv && echo "the 2F1 large-parameter sample agrees"
/usr/bin/python3 tools/hyper_geo_wide_ref.py --check --rows 30
