#!/usr/bin/python3
"""Writes tests/data/extremes.tsv: every public routine on the awkward arguments, with its true
value from mpmath wherever the true value is real.

The awkward doubles (read from fuzz/library_calls.h, the one list): the signed zeros, the least
subnormal, DBL_MIN, 1e-300, 1e-17, 0.5, 1, 2, 31, 32, 1000, the int limits 2^31 - 1 and 2^31,
2^53, 1e15, 1e300, DBL_MAX and the infinities, each with both signs, and NaN; the integer orders
of the integer-order routines likewise (0, ±1, ±2, 30, 31, 32, 100, ±1000, 1075, ±2^30 and the int
limits). The routines are the manifest's; their truths, poles and limits are in
tools/accuracy/truth.py (AWKWARD_TRUTHS, AWKWARD_LIMITS).
A routine of one or two arguments is called on every combination; for three and four arguments
a sample of the combinations is drawn (seeded, so the file is reproducible).

Each row: the routine, its arguments (an order as an integer, doubles as hex floats), then the
kind of the truth and its value and scale:
  real     the true value (30 significant digits; it may lie outside the double range) and the
           scale its error is measured against: |t|, or the per-function scale of the accuracy
           contract where the function has zeros (the Bessel modulus, the amplitude 1 of the
           circular functions, max(|t|, |x f'(x)|) for the others with zeros)
  none     there is no real value (a pole, a complex value, an undefined limit)
  unknown  no trusted reference in reasonable time (mpmath timed out, or its two precisions
           disagree): the test checks only that a NaN or an infinity comes with a report
  nan      an argument is NaN
The working precision is 106 bits plus the largest binary exponent of an argument (of either
sign, so that 1 - m1 and 2y - 1 keep a tiny argument whole), and every value is checked at 64
bits more. Where a limit at infinite or signed-zero arguments is fixed by IEEE 754 (atan2, pow),
that limit is the truth.

usage: /usr/bin/python3 tools/extremes.py [--check] [--jobs N]
  --check  write nothing; fail, listing them, on rows that differ from the committed file (other
           arguments or kind, a true value beyond 1e-25 relative or a scale beyond 1e-8 relative)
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
sys.path.insert(0, os.path.join(ROOT, "tools", "accuracy"))

from truth import (AWKWARD_COMPLEMENTED, AWKWARD_LIMITS, AWKWARD_TRUTHS, NoRealValue, Untrusted,  # noqa: E402
                   awkward_is_int as is_int)
OUT = os.path.join(ROOT, "tests", "data", "extremes.tsv")
TIMEOUT = 3  # seconds of mpmath per argument tuple
SAMPLE = 1500  # combinations drawn for routines of three and four arguments



def _fuzz_list(name):
    """The literals of the initialiser `name[] = {...}` or `name = {...}` in fuzz/library_calls.h,
    the one list of the awkward arguments (numbers, kInf, shifts and sums of them)."""
    import re
    text = open(os.path.join(ROOT, "fuzz", "library_calls.h")).read()
    m = re.search(r"\b%s(?:\[\])?\s*=\s*\{([^}]*)\}" % name, text)
    if not m:
        sys.exit("fuzz/library_calls.h: no list %s" % name)
    out = []
    for item in m.group(1).split(","):
        item = item.strip()
        if not re.fullmatch(r"[-+0-9.e<() ]+|kInf", item):
            sys.exit("fuzz/library_calls.h: %s: cannot read %r" % (name, item))
        out.append(math.inf if item == "kInf" else eval(item))
    return out


POSITIVE = [float(v) for v in _fuzz_list("positive")]
AWKWARD = [v for p in POSITIVE for v in (p, -p)] + [math.nan]
ORDERS = [int(v) for v in _fuzz_list("orders")]


def real(z):
    """z as a real mpf, or NoRealValue. A complex z whose imaginary part is below the rounding of
    its real part (2^-53 of it: a non-integer order of 1e-17 at a negative argument, say), or
    whose modulus underflows every double, counts as real."""
    if isinstance(z, mpmath.mpc):
        tiny = abs(z) < mp.mpf(2) ** -1100
        if z.imag != 0 and not tiny and abs(z.imag) > mp.mpf(2) ** -53 * abs(z.real):
            raise NoRealValue
        z = mp.mpf(0) if tiny else z.real
    if not mpmath.isfinite(z):
        raise NoRealValue
    return mp.mpf(z)


def pole_guard(f):
    """f whose poles (a division by zero, mpmath's "pole" errors) raise NoRealValue."""
    def g(*a):
        try:
            return real(f(*a))
        except ZeroDivisionError:
            raise NoRealValue
        except ValueError as e:
            if "pole" in str(e):
                raise NoRealValue
            raise
    return g


# The routines are the manifest's (mathlib/manifest.h), their truths those of truth.py, in the
# order of AWKWARD_TRUTHS: a row for a routine the manifest lacks stops the tool, and the
# manifest's routines without one are named (their rows are added with their truths). The shape of
# the arguments from the manifest's signature: "d" a double, "n" an int order.
sys.path.insert(0, os.path.join(ROOT, "tools"))
import manifest  # noqa: E402

_SHAPES = {"D_D": "d", "D_DD": "dd", "D_DDD": "ddd", "D_DDDD": "dddd", "D_ID": "nd"}
_signatures = {r.name: r.signature for r in manifest.callable_routines()}
if set(AWKWARD_TRUTHS) - set(_signatures):
    sys.exit("tools/extremes.py: truth.py's AWKWARD_TRUTHS has routines the manifest lacks: "
             + ", ".join(sorted(set(AWKWARD_TRUTHS) - set(_signatures))))
if set(_signatures) - set(AWKWARD_TRUTHS):
    print("tools/extremes.py: no awkward-argument truths yet for " +
          ", ".join(sorted(set(_signatures) - set(AWKWARD_TRUTHS))), file=sys.stderr)
ROUTINES = {name: (f, _SHAPES[_signatures[name]], kind) for name, (f, kind) in AWKWARD_TRUTHS.items()}


def cases():
    rng = random.Random(20261225)
    out = []
    for name, (_, shape, _) in ROUTINES.items():
        pools = [ORDERS if s == "n" else AWKWARD for s in shape]
        total = math.prod(len(p) for p in pools)
        if total <= 2000:
            combos = [[]]
            for p in pools:
                combos = [c + [v] for c in combos for v in p]
        else:
            combos = [[rng.choice(p) for p in pools] for _ in range(SAMPLE)]
        out += [(name, tuple(c)) for c in combos]
    return out


class Timeout(Exception):
    pass


def on_alarm(signum, frame):
    raise Timeout


def scale_of(name, kind, args, t):
    """The error scale E >= |t| of the accuracy contract at these arguments."""
    f, shape, _ = ROUTINES[name]
    a = [mp.mpf(x) for x in args]
    if kind == "value":
        return abs(t)
    if kind == "amplitude":
        return max(abs(t), 1)
    if kind in ("modulus0", "modulus1", "modulus", "struve"):
        if kind == "modulus0":
            v, x = mp.mpf(0), a[0]
        elif kind == "modulus1":
            v, x = mp.mpf(1), a[0]
        else:
            v, x = a
        if abs(x) > abs(v):
            m = mp.sqrt(mp.besselj(v, abs(x)) ** 2 + mp.bessely(v, abs(x)) ** 2)
            return max(abs(t), m / 2 if kind == "struve" else m)
        return abs(t)
    if kind == "iv":
        v, x = a
        if v < 0 and not is_int(v) and x > 0:
            return abs(t) + mp.besseli(-v, x) + 2 / mp.pi * abs(mp.sin(mp.pi * v)) * mp.besselk(-v, x)
        return abs(t)
    # max(|t|, |x f'(x)|) in the last argument, or in every one
    best = abs(t)
    for i in (range(len(a)) if kind == "derivatives" else [len(a) - 1]):
        if a[i] == 0:
            continue
        g = lambda u: real(f(*[u if j == i else a[j] for j in range(len(a))]))
        try:
            best = max(best, abs(a[i] * mp.diff(g, a[i])))
        except (NoRealValue, ZeroDivisionError, ValueError):
            pass
    return best


def evaluate(case):
    """(name, args) -> the row's kind, value and scale texts."""
    name, args = case
    f, shape, kind = ROUTINES[name]
    if any(isinstance(x, float) and math.isnan(x) for x in args):
        return "nan", "", ""
    # Large arguments need their exponent's bits; tiny ones only where the routine forms 1 - a
    # or 2a - 1 from them.
    exponents = [math.frexp(x)[1] for x in args if math.isfinite(x) and x != 0]
    if name in AWKWARD_COMPLEMENTED:
        exponents = [abs(e) for e in exponents]
    prec = 106 + max(exponents + [0]) + 16
    limit = AWKWARD_LIMITS.get(name)
    if limit is not None:
        try:
            with mp.workprec(prec):
                value = limit(*args)
        except Untrusted:
            return "unknown", "", ""
        if value is not None:
            return "real", mpmath.nstr(value, 30, min_fixed=1, max_fixed=0), \
                mpmath.nstr(abs(value), 10, min_fixed=1, max_fixed=0)
    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(TIMEOUT)
    try:
        values = []
        for p in (prec, prec + 64):
            with mp.workprec(p):
                margs = [mp.mpf(x) if s == "d" else int(x) for x, s in zip(args, shape)]
                try:
                    values.append(pole_guard(f)(*margs))
                except NoRealValue:
                    values.append(None)
        lo, hi = values
        if lo is None and hi is None:
            return "none", "", ""
        if lo is None or hi is None:
            return "unknown", "", ""
        with mp.workprec(prec + 64):
            if hi != 0 and abs(lo - hi) > mp.mpf(2) ** -100 * abs(hi):
                return "unknown", "", ""
            if hi == 0 and lo != 0:
                return "unknown", "", ""
            s = scale_of(name, kind, args, hi)
            return "real", mpmath.nstr(hi, 30, min_fixed=1, max_fixed=0), \
                mpmath.nstr(s, 10, min_fixed=1, max_fixed=0)
    except NoRealValue:
        return "none", "", ""
    except Exception:  # a timeout, or mpmath could not converge: no trusted value
        return "unknown", "", ""
    finally:
        signal.alarm(0)


def render(rows):
    lines = [
        "# Every public routine on the awkward arguments; generated by tools/extremes.py, do not edit",
        "# columns: routine, arguments (orders as integers, doubles as hex floats), kind (real, "
        "none, unknown, nan), true value (30 digits), scale (10 digits)",
    ]
    for (name, args), (kind, value, scale) in rows:
        shape = ROUTINES[name][1]
        texts = [str(int(x)) if s == "n" else float(x).hex() for x, s in zip(args, shape)]
        lines.append("\t".join([name] + texts + [kind, value, scale]).rstrip("\t"))
    return "\n".join(lines) + "\n"


def different_rows(old, new):
    """The rows of the two renderings that differ: in the routine, the arguments or the kind, or in
    a true value beyond 1e-25 relative (far below the 30 printed digits' last place) or a scale
    beyond 1e-8 relative (the error bound needs a few digits of it)."""
    a = [l.split("\t") for l in old.splitlines() if l and not l.startswith("#")]
    b = [l.split("\t") for l in new.splitlines() if l and not l.startswith("#")]
    if len(a) != len(b):
        return ["%d rows, the generator gives %d" % (len(a), len(b))]
    out = []
    for x, y in zip(a, b):
        if x == y:
            continue
        kind = next((i for i, f in enumerate(x) if f in ("real", "none", "unknown", "nan")), None)
        same = kind is not None and len(x) == len(y) and x[:kind + 1] == y[:kind + 1]
        if same and x[kind] == "real":
            for i, tolerance in ((kind + 1, "1e-25"), (kind + 2, "1e-8")):
                u, v = mp.mpf(x[i]), mp.mpf(y[i])
                if abs(u - v) > mp.mpf(tolerance) * max(abs(u), abs(v)):
                    same = False
        if not same:
            out.append("committed %s; generator %s" % ("\t".join(x), "\t".join(y)))
    return out


def main(argv):
    parser = argparse.ArgumentParser(description="Writes or checks tests/data/extremes.tsv.")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args(argv)
    todo = cases()
    with multiprocessing.Pool(max(1, args.jobs), maxtasksperchild=200) as pool:
        results = pool.map(evaluate, todo, chunksize=8)
    text = render(list(zip(todo, results)))
    if args.check:
        old = open(OUT).read() if os.path.exists(OUT) else ""
        differing = different_rows(old, text)
        if differing:
            sys.exit("tests/data/extremes.tsv differs from the generator:\n" + "\n".join(differing[:20]))
        print("extremes.tsv agrees with the generator")
        return
    with open(OUT, "w") as out:
        out.write(text)
    kinds = {}
    for k, _, _ in results:
        kinds[k] = kinds.get(k, 0) + 1
    print("wrote", OUT, kinds)


if __name__ == "__main__":
    main(sys.argv[1:])
