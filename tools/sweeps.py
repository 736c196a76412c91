#!/usr/bin/python3
"""Writes the robustness sweeps under tests/data/sweeps: random points spread over the magnitudes
of every argument, of both signs, with the true value of each from tools/accuracy/truth.py.

Each sweep is a text file (gzip-compressed) of lines
    v<TAB>x[<TAB>...]<TAB>status<TAB>k<TAB>m
the arguments printed exactly (17 significant digits), status one of
    ok       the true value is m 2^k (m the value in units of the contract's scale, 2^k the unit);
             the value overflows where m 2^k exceeds the doubles, underflows below 2^-1022
    complex  the value is not real (a non-integer order at a negative argument); k and m as for
             ok at the argument's magnitude (where H_v, J_v are (x/2)^v times an even function,
             the magnitude of the complex value, which tells where it underflows)
and a list of the points mpmath cannot do (timeout, disagreement of its two precisions, failed
convergence), with their reasons, in <name>.dropped.tsv beside it. The points are drawn from a
generator seeded by the sweep's name, so every run writes the same files.

usage: /usr/bin/python3 tools/sweeps.py [--jobs N] [--points N] [SWEEP ...]
"""
import argparse
import gzip
import math
import multiprocessing
import os
import random
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "accuracy"))

import truth  # noqa: E402

truth.TIME_LIMIT = 4  # seconds per point: mpmath's Struve is slow at some large orders
OUT = os.path.join(ROOT, "tests", "data", "sweeps")


def log_uniform(rng, lo, hi):
    """A magnitude log-uniform in [lo, hi] with a random sign."""
    m = math.exp(rng.uniform(math.log(lo), math.log(hi)))
    return m if rng.random() < 0.5 else -m


def order(rng, top):
    """An order log-uniform in magnitude up to top, both signs; one in eight an integer and one in
    eight a half-odd integer (the orders with their own paths)."""
    v = log_uniform(rng, 1e-6, top)
    r = rng.random()
    if r < 0.125:
        v = float(round(v))
    elif r < 0.25:
        v = math.floor(v) + 0.5
    return v


def struve_point(rng):
    return (order(rng, 1e4), log_uniform(rng, 1e-300, 1e4))


def struve_turning_point(rng):
    """Orders of some hundreds, both signs, at x from 35 (where the asymptotic form takes over
    from the ascending series alone) to 1.5 |v| (where its terms stop falling from the first):
    the sparse corner of the wide sweep."""
    v = rng.uniform(100, 500) * (1 if rng.random() < 0.6 else -1)
    return (v, rng.uniform(35, 1.5 * abs(v)))


def tiny_point(rng):
    """Orders up to 500 in magnitude (a quarter half-odd integers) at arguments below 1e-300,
    a tenth of them subnormal."""
    v = order(rng, 500)
    if rng.random() < 0.125:
        v = math.floor(v) + 0.5
    if rng.random() < 0.1:
        x = math.ldexp(rng.randint(1, 1 << 20), -1074)
    else:
        x = abs(log_uniform(rng, 2.3e-308, 1e-300))
    return (v, x)


def hypergeo_point(rng):
    a = log_uniform(rng, 1e-6, 500)
    b = log_uniform(rng, 1e-6, 500)
    return (a, b, abs(log_uniform(rng, 5e-324, 1e-300)) * (1 if rng.random() < 0.5 else -1))


def hyp2f1_point(rng):
    a = log_uniform(rng, 1e-6, 100)
    b = log_uniform(rng, 1e-6, 100)
    c = log_uniform(rng, 1e-6, 100)
    return (a, b, c, abs(log_uniform(rng, 5e-324, 1e-300)) * (1 if rng.random() < 0.5 else -1))


# name: (function, point drawer, points)
SWEEPS = {
    "struve_wide": ("Struve", struve_point, 190000),
    "struve_turning": ("Struve", struve_turning_point, 4000),
    "jv_tiny": ("Jv", tiny_point, 3000),
    "yv_tiny": ("Yv", tiny_point, 3000),
    "iv_tiny": ("Iv", tiny_point, 3000),
    "ivscaled_tiny": ("IvScaled", tiny_point, 2000),
    "kv_tiny": ("Kv", tiny_point, 2000),
    "kvscaled_tiny": ("KvScaled", tiny_point, 2000),
    "logkv_tiny": ("LogKv", tiny_point, 2000),
    "hypergeo_tiny": ("HyperGeo", hypergeo_point, 1000),
    "hyp2f1_tiny": ("Hyp2F1", hyp2f1_point, 1000),
}


def evaluate(job):
    name, args = job
    kind = "ok"
    if name in ("Struve", "Jv") and args[-1] < 0 and args[0] != math.floor(args[0]):
        # H_v and J_v are (x/2)^v times an even function of x: the magnitude at -x is that at x,
        # which tells where the complex value underflows.
        kind = "complex"
        args = (args[0], -args[1])
    status, k, th, tl, t, note = truth.reference(name, args)
    if status != "ok":
        return ("dropped", 0, 0.0, note)
    return (kind, k, th + tl, "")


def write(sweep, points_override, jobs):
    name, draw, count = SWEEPS[sweep]
    if points_override:
        count = points_override
    rng = random.Random(zlib.crc32(sweep.encode()))
    points = [draw(rng) for _ in range(count)]
    os.makedirs(OUT, exist_ok=True)
    with multiprocessing.Pool(jobs) as pool:
        results = pool.map(evaluate, [(name, p) for p in points], chunksize=64)
    lines, dropped = [], []
    for p, (status, k, m, note) in zip(points, results):
        a = "\t".join(repr(float(x)) for x in p)
        if status == "dropped":
            dropped.append("%s\t%s\n" % (a, note))
        else:
            lines.append("%s\t%s\t%d\t%r\n" % (a, status, k, m))
    header = "# %s sweep from tools/sweeps.py (%s, mpmath %s): %d points, %d dropped\n" % (
        name, sweep, truth.mpmath.__version__, len(lines), len(dropped))
    # mtime 0: the same file on every run.
    with open(os.path.join(OUT, sweep + ".tsv.gz"), "wb") as raw:
        with gzip.GzipFile(fileobj=raw, mode="wb", mtime=0, filename="") as f:
            f.write((header + "".join(lines)).encode())
    with open(os.path.join(OUT, sweep + ".dropped.tsv"), "w") as f:
        f.write(header + "".join(dropped))
    print("%s: %d points, %d dropped" % (sweep, len(lines), len(dropped)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--points", type=int, default=0)
    parser.add_argument("sweeps", nargs="*")
    args = parser.parse_args()
    for sweep in args.sweeps or sorted(SWEEPS):
        write(sweep, args.points, min(args.jobs, 4))


if __name__ == "__main__":
    main()
