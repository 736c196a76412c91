#!/usr/bin/python3
"""Writes tests/data/hyp2f1_large_parameters.tsv: 2F1(a, b; c; x) with a, b, c uniform on
[-100, 100] (c not within 1e-9 of a non-positive integer) and x uniform on (-1, 1), from the
fixed seed below.

Each row: a, b, c, x and the scale max(|f|, |x f'(x)|) with f' = (a b / c) 2F1(a+1, b+1; c+1; x)
as hex floats (the scale rounded to a double), then the true value to 30 significant digits. The value is computed with
mpmath at a working precision raised with the parameters' size (WORK_DPS), again at a higher one
(CHECK_DPS), and by Euler's transformation 2F1(a, b; c; x) = (1-x)^(c-a-b) 2F1(c-a, c-b; c; x),
an independent series. A point whose three values disagree beyond 1e-20 of the scale is dropped
and listed on standard error (with the reason), as is one whose scale passes 1e300.

usage: /usr/bin/python3 tools/hyp2f1_large_sample.py [--jobs N] [--count N]
"""
import argparse
import multiprocessing
import os
import random
import sys

import mpmath
from mpmath import mp

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEED = "hyp2f1_large_parameters"
COUNT = 12000
DIGITS = 30
TOLERANCE = mpmath.mpf("1e-20")


def points(count, seed=SEED):
    rng = random.Random(seed)
    out = []
    while len(out) < count:
        a, b, c = (rng.uniform(-100, 100) for _ in range(3))
        x = rng.uniform(-1, 1)
        if c <= 0 and abs(c - round(c)) < 1e-9:
            continue
        if x in (-1.0, 0.0):
            continue
        out.append((a, b, c, x))
    return out


def work_dps(a, b, c):
    """30 digits beyond double, plus 1.5 digits per unit of log10 of the largest parameter and
    room for terms far larger than the sum (the series' largest term against the value can
    reach 10^60 in this box; mpmath's own cancellation check raises it further)."""
    big = max(abs(a), abs(b), abs(c), 1)
    return 50 + int(1.5 * float(mpmath.log10(big))) + 60


def reference(args):
    a, b, c, x = args
    p = [mp.mpf(v) for v in args]
    dps = work_dps(a, b, c)
    try:
        with mpmath.workdps(dps):
            value = mpmath.hyp2f1(*p, maxterms=10**6)
            derivative = p[0] * p[1] / p[2] * mpmath.hyp2f1(p[0] + 1, p[1] + 1, p[2] + 1, p[3], maxterms=10**6)
            size = max(abs(value), abs(p[3] * derivative))
        with mpmath.workdps(dps + 40):
            high = mpmath.hyp2f1(*p, maxterms=10**6)
            euler = mpmath.power(1 - p[3], p[2] - p[0] - p[1]) * mpmath.hyp2f1(
                p[2] - p[0], p[2] - p[1], p[2], p[3], maxterms=10**6)
    except Exception as e:  # noqa: BLE001 (mpmath's NoConvergence and the like)
        return args, None, "mpmath failed: %s" % type(e).__name__
    if size == 0 or size > 1e300:
        return args, None, "scale %s" % mpmath.nstr(size, 5)
    with mpmath.workdps(dps + 40):
        if abs(value - high) > TOLERANCE * size:
            return args, None, "precisions disagree"
        if abs(euler - high) > TOLERANCE * size:
            return args, None, "Euler's transformation disagrees"
    return args, (high, size), None


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--count", type=int, default=COUNT)
    parser.add_argument("--seed", default=SEED, help="another sample (for measuring, not committed)")
    parser.add_argument("--out", default=os.path.join(ROOT, "tests", "data", "hyp2f1_large_parameters.tsv"))
    args = parser.parse_args(argv)
    chosen = points(args.count, args.seed)
    with multiprocessing.get_context("fork").Pool(args.jobs) as pool:
        results = pool.map(reference, chosen, chunksize=16)
    rows = []
    for point, value, reason in results:
        if value is None:
            print("dropped %s: %s" % (" ".join(repr(v) for v in point), reason), file=sys.stderr)
            continue
        v, s = value
        rows.append("\t".join([t.hex() for t in point] + [float(s).hex(),
                                mpmath.nstr(v, DIGITS, min_fixed=1, max_fixed=0)]))
    with open(args.out, "w") as out:
        out.write("# Hyp2F1(a, b, c, x): a, b, c uniform on [-100, 100], x on (-1, 1); seed %r; "
                  "columns a b c x scale value (tools/hyp2f1_large_sample.py, mpmath %s)\n"
                  % (args.seed, mpmath.__version__))
        out.write("\n".join(rows) + "\n")
    print("wrote %d of %d points to %s" % (len(rows), len(chosen), args.out))


if __name__ == "__main__":
    main(sys.argv[1:])
