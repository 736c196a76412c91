#!/usr/bin/python3
"""Writes tests/data/extremes.tsv: every public routine on the awkward arguments, with its true
value from mpmath wherever the true value is real.

The awkward doubles (the same list as fuzz/library_calls.h): the signed zeros, the least
subnormal, DBL_MIN, 1e-300, 1e-17, 0.5, 1, 2, 31, 32, 1000, the int limits 2^31 - 1 and 2^31,
2^53, 1e15, 1e300, DBL_MAX and the infinities, each with both signs, and NaN; the integer orders
of Jn, Yn and Kn likewise (0, ±1, ±2, 30, 31, 32, 100, ±1000, 1075, ±2^30 and the int limits).
A routine of one or two arguments is called on every combination; for three and four arguments
a sample of the combinations is drawn (seeded, so the file is reproducible).

Each row: the routine, its arguments (an order as an integer, doubles as hex floats), then the
kind of the truth and its value and scale:
  real     the true value (30 significant digits; it may lie outside the double range) and the
           scale its error is measured against: |t|, or the per-function scale of the accuracy
           contract where the function has zeros (the Bessel modulus, the amplitude 1 of the
           circular functions, max(|t|, |x f'(x)|) for LogGamma, Psi, Ci, 1F1, 2F1 and Beta)
  none     there is no real value (a pole, a complex value, an undefined limit)
  unknown  no trusted reference in reasonable time (mpmath timed out, or its two precisions
           disagree): the test checks only that a NaN or an infinity comes with a report
  nan      an argument is NaN
The working precision is 106 bits plus the largest binary exponent of an argument (of either
sign, so that 1 - m1 and 2y - 1 keep a tiny argument whole), and every value is checked at 64
bits more. Where a limit at infinite or signed-zero arguments is fixed by IEEE 754 (atan2, pow),
that limit is the truth.

usage: /usr/bin/python3 tools/extremes.py [--check] [--jobs N]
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
OUT = os.path.join(ROOT, "tests", "data", "extremes.tsv")
TIMEOUT = 3  # seconds of mpmath per argument tuple
SAMPLE = 1500  # combinations drawn for routines of three and four arguments

POSITIVE = [0.0, 5e-324, 2.2250738585072014e-308, 1e-300, 1e-17, 0.5, 1.0, 2.0, 31.0, 32.0,
            1000.0, 2147483647.0, 2147483648.0, 9007199254740992.0, 1e15, 1e300,
            1.7976931348623157e308, math.inf]
AWKWARD = [v for p in POSITIVE for v in (p, -p)] + [math.nan]
ORDERS = [0, 1, 2, -1, -2, 30, 31, 32, 100, 1000, -1000, 1075, 1 << 30, -(1 << 30),
          2147483647, -2147483648]


class NoRealValue(Exception):
    pass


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


def is_int(x):
    return x == mp.floor(x)


def pow_(x, y):
    if x == 0:
        if y > 0:
            return mp.mpf(0)
        if y == 0:
            return mp.mpf(1)
        raise NoRealValue
    if x < 0:
        if not is_int(y):
            raise NoRealValue
        return (-1) ** int(y % 2) * mp.power(-x, y)
    return mp.power(x, y)


def cbrt(x):
    return mp.sign(x) * mp.cbrt(abs(x))


def log_gamma(x):
    if x <= 0 and is_int(x):
        raise NoRealValue
    if x > 0:
        return mp.loggamma(x)
    return mp.log(abs(mp.gamma(x)))


def beta(a, b):
    for v in (a, b, a + b):
        if v <= 0 and is_int(v):
            if not ((a <= 0 and is_int(a)) or (b <= 0 and is_int(b))):
                return mp.mpf(0)  # 1/Gamma(a + b) at its pole, the others finite
            raise NoRealValue
    return mp.beta(a, b)


def inv_norm_dist(y):
    if not 0 < y < 1:
        raise NoRealValue
    return mp.sqrt(2) * mp.erfinv(2 * y - 1)


def bessel_y(v, x):
    if x == 0 and v < 0 and v - mp.floor(v) == 0.5:
        return mp.mpf(0)  # Y_(-k-1/2) = (-1)^k J_(k+1/2), which vanishes at 0
    if x <= 0:
        raise NoRealValue
    return mp.bessely(v, x)


def bessel_k(v, x):
    if x <= 0:
        raise NoRealValue
    return mp.besselk(v, x)


def bessel_j(v, x):
    if x == 0 and v < 0 and not is_int(v):
        raise NoRealValue
    return mp.besselj(v, x)


def bessel_i(v, x):
    return mp.besseli(v, x)


def struve(v, x):
    return mp.struveh(v, x)


def hyp2f1(a, b, c, x):
    # Beyond 1 only a terminating series is real; mpmath's complex value says which.
    return mp.hyp2f1(a, b, c, x)


def ellpk(m1):
    if m1 <= 0:
        raise NoRealValue
    return mp.ellipk(1 - m1)


def ellpe(m1):
    if m1 < 0:
        raise NoRealValue
    return mp.ellipe(1 - m1)


def ellik(phi, m):
    return mp.ellipf(phi, m)


def ellie(phi, m):
    return mp.ellipe(phi, m)


def ci(x):
    x = abs(x)
    if x == 0:
        raise NoRealValue
    return mp.ci(x)


def chi(x):
    x = abs(x)
    if x == 0:
        raise NoRealValue
    return mp.chi(x)


def deg(x):
    return x * mp.pi / 180


# name: (truth, shape, scale kind); shape "d" is a double argument, "n" an int order.
ROUTINES = {
    "Sin": (mp.sin, "d", "amplitude"), "Cos": (mp.cos, "d", "amplitude"),
    "Tan": (mp.tan, "d", "amplitude"), "Sec": (mp.sec, "d", "amplitude"),
    "Csc": (mp.csc, "d", "amplitude"), "Cot": (mp.cot, "d", "amplitude"),
    "SinDG": (lambda x: mp.sin(deg(x)), "d", "amplitude"),
    "CosDG": (lambda x: mp.cos(deg(x)), "d", "amplitude"),
    "TanDG": (lambda x: mp.tan(deg(x)), "d", "amplitude"),
    "ASin": (mp.asin, "d", "value"), "ACos": (mp.acos, "d", "value"),
    "ATan": (mp.atan, "d", "value"), "ATan2": (mp.atan2, "dd", "value"),
    "Sinh": (mp.sinh, "d", "value"), "Cosh": (mp.cosh, "d", "value"),
    "Tanh": (mp.tanh, "d", "value"), "ASinh": (mp.asinh, "d", "value"),
    "ACosh": (mp.acosh, "d", "value"), "ATanh": (mp.atanh, "d", "value"),
    "Exp": (mp.exp, "d", "value"), "Log": (mp.log, "d", "value"),
    "Log10": (mp.log10, "d", "value"), "Sqrt": (mp.sqrt, "d", "value"),
    "Cbrt": (cbrt, "d", "value"), "Pow": (pow_, "dd", "value"),
    "Floor": (mp.floor, "d", "value"), "Ceil": (mp.ceil, "d", "value"),
    "Abs": (abs, "d", "value"), "Lorentzian": (lambda x: 1 / (x * x + 1), "d", "value"),
    "Gamma": (mp.gamma, "d", "value"), "LogGamma": (log_gamma, "d", "derivative"),
    "Beta": (beta, "dd", "derivative"), "Psi": (mp.digamma, "d", "derivative"),
    "Erf": (mp.erf, "d", "value"), "Erfc": (mp.erfc, "d", "value"),
    "NormDist": (mp.ncdf, "d", "value"), "InvNormDist": (inv_norm_dist, "d", "value"),
    "Q": (lambda x: mp.erfc(x / mp.sqrt(2)) / 2, "d", "value"),
    "J0": (lambda x: mp.besselj(0, x), "d", "modulus0"),
    "J1": (lambda x: mp.besselj(1, x), "d", "modulus1"),
    "Y0": (lambda x: bessel_y(0, x), "d", "modulus0"),
    "Y1": (lambda x: bessel_y(1, x), "d", "modulus1"),
    "Jn": (bessel_j, "nd", "modulus"), "Yn": (bessel_y, "nd", "modulus"),
    "Jv": (bessel_j, "dd", "modulus"), "Yv": (bessel_y, "dd", "modulus"),
    "I0": (lambda x: mp.besseli(0, x), "d", "value"),
    "I1": (lambda x: mp.besseli(1, x), "d", "value"),
    "Iv": (bessel_i, "dd", "iv"),
    "K0": (lambda x: bessel_k(0, x), "d", "value"),
    "K1": (lambda x: bessel_k(1, x), "d", "value"),
    "Kn": (bessel_k, "nd", "value"), "Struve": (struve, "dd", "struve"),
    "HyperGeo": (mp.hyp1f1, "ddd", "derivative"), "Hyp2F1": (hyp2f1, "dddd", "derivative"),
    "Ellpk": (ellpk, "d", "value"), "Ellpe": (ellpe, "d", "value"),
    "Ellik": (ellik, "dd", "value"), "Ellie": (ellie, "dd", "value"),
    "Si": (mp.si, "d", "value"), "Ci": (ci, "d", "derivative"),
    "Shi": (mp.shi, "d", "value"), "Chi": (chi, "d", "value"),
}


def atan2_limit(y, x):
    """The IEEE 754 value of atan2 where a zero's sign or an infinity decides it, else None."""
    pi = mp.pi
    sy = -1 if math.copysign(1, y) < 0 else 1
    if y == 0:
        return sy * (0 * pi if math.copysign(1, x) > 0 else pi)
    if math.isinf(y):
        if math.isinf(x):
            return sy * (pi / 4 if x > 0 else 3 * pi / 4)
        return sy * pi / 2
    if x == 0:
        return sy * pi / 2
    if math.isinf(x):
        return sy * (0 * pi if x > 0 else pi)
    return None


def pow_limit(x, y):
    """The IEEE 754 limit of pow at infinite arguments (a pole gives none: None is returned and
    the regular rule decides), else None."""
    odd = math.isfinite(y) and y == math.floor(y) and math.fmod(y, 2) != 0
    if y == 0 or x == 1:
        return mp.mpf(1)
    if math.isinf(y):
        if x == -1:
            return mp.mpf(1)
        if (abs(x) < 1) == (y < 0):
            return mp.inf
        return mp.mpf(0)
    if math.isinf(x):
        if x > 0:
            return mp.inf if y > 0 else mp.mpf(0)
        if y > 0:
            return -mp.inf if odd else mp.inf
        return mp.mpf(0)
    return None


def growing_limit(odd):
    """I0 and I1 at an infinite argument: +inf, and for the odd I1 the sign of x."""
    def limit(x):
        if not math.isinf(x):
            return None
        return -mp.inf if odd and x < 0 else mp.inf
    return limit


def infinite_order_limit(value):
    """An infinite order, counted as an even integer, at a finite argument: J and I vanish
    there, Y tends to -infinity."""
    def limit(v, x):
        if math.isinf(v) and math.isfinite(x) and (value is not None or x > 0):
            return mp.mpf(0) if value == 0 else -mp.inf
        return None
    return limit


def parameter_limit(position):
    """2F1 and 1F1 with the denominator parameter (c, or b) infinite and the others finite: 1.
    Any other infinite parameter: no trusted value."""
    def limit(*args):
        if all(math.isfinite(a) for a in args):
            return None
        if math.isinf(args[position]) and all(math.isfinite(a) for i, a in enumerate(args)
                                              if i != position):
            return mp.mpf(1)
        raise Untrusted
    return limit


class Untrusted(Exception):
    pass


IEEE_LIMITS = {"ATan2": atan2_limit, "Pow": pow_limit, "I0": growing_limit(False),
               "Hyp2F1": parameter_limit(2), "HyperGeo": parameter_limit(1),
               "I1": growing_limit(True), "Jv": infinite_order_limit(0),
               "Iv": infinite_order_limit(0), "Yv": infinite_order_limit(None)}
COMPLEMENTED = {"Ellpk", "Ellpe", "InvNormDist", "Hyp2F1"}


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
    # max(|t|, |x f'(x)|) in the last argument (for Beta, in either)
    best = abs(t)
    for i in ([0, 1] if name == "Beta" else [len(a) - 1]):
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
    if name in COMPLEMENTED:
        exponents = [abs(e) for e in exponents]
    prec = 106 + max(exponents + [0]) + 16
    limit = IEEE_LIMITS.get(name)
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
        if old != text:
            sys.exit("tests/data/extremes.tsv differs from the generator")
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
