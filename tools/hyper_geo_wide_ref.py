#!/usr/bin/python3
"""Reference sample of 1F1(a; b; x) (HyperGeo) with large parameters: tests/data/hypergeo_wide.tsv.

a, b and x each have a magnitude log-uniform on [1e-3, 1e6] and a random sign, drawn from a
fixed seed; b is redrawn within 1e-9 of a non-positive integer. Each candidate is computed by
mpmath at a working precision of 106 + log2(max(|a|, |b|, |x|, 1)) + 32 bits, checked at 64 bits
more and by Kummer's transformation 1F1(a; b; x) = e^x 1F1(b - a; b; -x) at the first precision.
A candidate is kept where its true value is a normal double and the three agree within 1e-24 of
the scale max(|f|, |x f'(x)|), f' = (a/b) 1F1(a+1; b+1; x) (the error scale of functions with
zeros). Candidates whose evaluations disagree, or that take mpmath longer than the time limit,
are dropped and listed in tests/data/hypergeo_wide_dropped.txt with the reason; those whose
true value lies outside the normal range are skipped silently.

The kept rows do not depend on the machine except through the time limit: a slower machine may
drop more. --check recomputes a spread of the committed rows and compares them.

usage: /usr/bin/python3 tools/hyper_geo_wide_ref.py [--count N] [--jobs N] [--limit SECONDS]
                                                     [--seed TEXT --out PATH]
       /usr/bin/python3 tools/hyper_geo_wide_ref.py --check [--rows N]
"""
import argparse
import math
import multiprocessing
import os
import random
import signal
import sys

import mpmath
from mpmath import mp

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "data", "hypergeo_wide.tsv")
DROPPED = os.path.join(ROOT, "tests", "data", "hypergeo_wide_dropped.txt")
SEED = "hypergeo_wide"
LO, HI = -3.0, 6.0  # decimal exponents of the magnitudes
DIGITS = 30
AGREE = mpmath.mpf("1e-24")


def log_uniform(rng):
    u = rng.random()
    with mp.workdps(30):
        v = float(mpmath.power(10, LO + (HI - LO) * u))
    return -v if rng.random() < 0.5 else v


def near_pole(b):
    return b <= 0 and abs(b - round(b)) <= 1e-9


def candidates(count, seed=SEED):
    rng = random.Random(seed)
    out = []
    while len(out) < count:
        a, b, x = log_uniform(rng), log_uniform(rng), log_uniform(rng)
        if not near_pole(b):
            out.append((a, b, x))
    return out


def precision(a, b, x):
    return 106 + int(math.ceil(math.log2(max(abs(a), abs(b), abs(x), 1.0)))) + 32


class Timeout(Exception):
    pass


def on_alarm(signum, frame):
    raise Timeout()


def f(a, b, x):
    return mpmath.hyp1f1(a, b, x, maxterms=10**7)


def evaluate(args):
    """(a, b, x) -> ("keep", value, scale) | ("skip",) | ("drop", reason)."""
    a, b, x = args
    prec = precision(a, b, x)
    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(LIMIT[0])
    try:
        with mp.workprec(prec + 64):
            w = f(mp.mpf(a), mp.mpf(b), mp.mpf(x))
        lo, hi = mp.mpf(2) ** -1022, mp.mpf(2) ** 1024
        if not (lo <= abs(w) < hi):
            return ("skip",)
        with mp.workprec(prec):
            A, B, X = mp.mpf(a), mp.mpf(b), mp.mpf(x)
            v = f(A, B, X)
            k = mp.exp(X) * f(B - A, B, -X)
            d = abs(X * A / B * f(A + 1, B + 1, X))
        s = max(abs(w), d)
        if abs(v - w) > AGREE * s:
            return ("drop", "second precision differs: %s" % mpmath.nstr(v, 20))
        if abs(k - w) > AGREE * s:
            return ("drop", "Kummer's transformation differs: %s" % mpmath.nstr(k, 20))
        return ("keep", w, s)
    except Timeout:
        return ("drop", "over the time limit of %d s" % LIMIT[0])
    except Exception as e:  # mpmath's own failures (no convergence within maxterms)
        return ("drop", "mpmath: %s" % type(e).__name__)
    finally:
        signal.alarm(0)


LIMIT = [20]


def text(v):
    return mpmath.nstr(mpmath.mpf(v), DIGITS, min_fixed=1, max_fixed=0)


def main(argv):
    p = argparse.ArgumentParser()
    p.add_argument("--count", type=int, default=24000, help="candidates drawn")
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--limit", type=int, default=20, help="seconds per candidate")
    p.add_argument("--check", action="store_true")
    p.add_argument("--rows", type=int, default=50)
    p.add_argument("--seed", default=SEED, help="a second sample, written beside the first")
    p.add_argument("--out", default=OUT, help="the table (the dropped list beside it, _dropped.txt)")
    args = p.parse_args(argv)
    LIMIT[0] = args.limit
    if args.check:
        return check(args.rows)
    pts = candidates(args.count, args.seed)
    with multiprocessing.get_context("fork").Pool(args.jobs) as pool:
        results = pool.map(evaluate, pts, chunksize=8)
    kept, dropped = [], []
    for pt, r in zip(pts, results):
        if r[0] == "keep":
            kept.append("\t".join([v.hex() for v in pt] + [float(r[2]).hex(), text(r[1])]))
        elif r[0] == "drop":
            dropped.append("\t".join([v.hex() for v in pt] + [r[1]]))
    head = [
        "# HyperGeo(a, b, x) = 1F1(a; b; x), |a|, |b|, |x| log-uniform on [1e-3, 1e6], both signs, normal values",
        "# generated by tools/hyper_geo_wide_ref.py (seed %r, %d candidates, %d s per candidate) with mpmath %s; do not edit"
        % (args.seed, args.count, args.limit, mpmath.__version__),
        "# precision 106 + log2 max(|a|, |b|, |x|, 1) + 32 bits, checked at 64 bits more and by Kummer's transformation",
        "# columns: a, b, x (hex floats), scale max(|f|, |x f'|) (hex float), true value (%d significant digits)" % DIGITS,
    ]
    dropped_path = DROPPED if args.out == OUT else os.path.splitext(args.out)[0] + "_dropped.txt"
    with open(args.out, "w") as out:
        out.write("\n".join(head + kept) + "\n")
    with open(dropped_path, "w") as out:
        out.write("\n".join([
            "# Candidates of tests/data/hypergeo_wide.tsv dropped: the evaluations disagree or mpmath took too long",
            "# columns: a, b, x (hex floats), reason"] + dropped) + "\n")
    print("kept %d, dropped %d of %d candidates" % (len(kept), len(dropped), len(pts)))


def check(rows):
    data = [l.split("\t") for l in open(OUT).read().splitlines() if l and not l.startswith("#")]
    drawn = {pt: i for i, pt in enumerate(candidates(10**6 if False else 60000))}
    bad = 0
    order = []
    for row in data:
        pt = tuple(float.fromhex(v) for v in row[:3])
        if pt not in drawn:
            print("not a candidate of the seed:", row[:3])
            bad += 1
        order.append(drawn.get(pt, -1))
    if order != sorted(order):
        print("rows out of the seed's order")
        bad += 1
    step = max(1, len(data) // max(1, rows))
    LIMIT[0] = 600
    for row in data[::step]:
        pt = tuple(float.fromhex(v) for v in row[:3])
        r = evaluate(pt)
        if r[0] != "keep" or abs(mp.mpf(text(r[1])) - mp.mpf(row[4])) > AGREE * mp.mpf(float.fromhex(row[3])):
            print("differs:", row)
            bad += 1
    print("%d rows checked, %d faults" % (len(data[::step]), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
