"""Reference tables of the exponential, the logarithms, the square and cube roots and the powers."""
import math
import random

import mpmath
from mpmath import mp

from reflib import DEFINITIONS, LogUniform, Table, Uniform, around

LOG_MAX = 709.782712893384
LOG_MIN = -745.1332191019412
NUM_MAX = 1.7976931348623157e308
TINY = 5e-324               # the least subnormal
MIN_NORMAL = 2.2250738585072014e-308
SQRT_HALF = 0.7071067811865476
LN2 = math.log(2)


class NearOne:
    """1 + d with |d| log-uniform on [a, b] and a random sign."""

    def __init__(self, a, b):
        self.d = LogUniform(a, b, signed=True)

    def draw(self, rng):
        return 1.0 + self.d.draw(rng)


def exp_points():
    pts = around(LOG_MAX, 3)[:4]  # LOG_MAX itself and below: finite results
    pts += around(LOG_MIN, 3)  # results about 2^-1075: 0 or the least subnormal, both within 0.5 ulp
    pts += [0.0, 1.0, -1.0, TINY, -TINY, 1e-300, -1e-300]
    # Where n = Floor(x log2(e) + 0.5) steps: x = (k + 1/2) ln2, both sides.
    for k in (-1074, -1022, -500, -3, -1, 0, 1, 2, 50, 1000, 1023):
        pts += around((k + 0.5) * LN2, 2)
    return [p for p in pts if LOG_MIN - 1 < p <= LOG_MAX]


def log_points():
    pts = [1.0, 2.0, 0.5, 10.0, TINY, MIN_NORMAL, NUM_MAX, math.e]
    # The branch boundaries of the exponent (0.125 and 4) and of the mantissa (1/sqrt(2) 2^e).
    pts += around(0.125, 3) + around(4.0, 3)
    for e in (-1074, -1073, -1022, -1021, -3, -2, -1, 0, 1, 2, 3, 4, 1023, 1024):
        pts += around(math.ldexp(SQRT_HALF, e), 2)
    pts += around(1.0, 4)
    return [p for p in pts if 0 < p < math.inf]


def root_points():
    pts = [TINY, MIN_NORMAL, NUM_MAX, 2.0, 0.5, 0.25, 3.0]
    for e in (-1074, -1073, -1072, -1022, -1021, -3, -2, -1, 0, 1, 2, 3, 1021, 1022, 1023):
        pts += around(math.ldexp(1.0, e), 1)
    return [p for p in pts if 0 < p < math.inf]


cube_root = DEFINITIONS["Cbrt"]
true_pow = DEFINITIONS["Pow"]  # x^y, real: for x < 0, y is an integer


def pow_far_points(count, seed):
    """(x, y) with y log2(x) spread over the overflow and underflow ends of the double range."""
    rng = random.Random(seed)
    out = []
    bases = LogUniform(1.0001, 1e300)
    while len(out) < count:
        x = bases.draw(rng)
        if rng.random() < 0.5:
            x = 1 / x
        target = rng.uniform(1000.0, 1023.99) if rng.random() < 0.5 else rng.uniform(-1074.5, -1000.0)
        y = target / math.log2(x)
        if abs(y) < 1e6:
            out.append((x, y))
    return out


def pow_binomial_points():
    """Both sides of the binomial-series limits |x - 1| = 0.001 (|y| <= 1) and |(x - 1) y| = 0.001."""
    out = []
    for x in around(1.001, 2) + around(0.999, 2):
        for y in (0.5, -0.5, 1.0 - 2 ** -52, -1.0, 0.999):
            out.append((x, y))
    for y in (10.0, -10.0, 3.0, 1000.0, -1e5):
        for x0 in (1 + 0.001 / abs(y), 1 - 0.001 / abs(y)):
            for x in around(x0, 2):
                out.append((x, y))
    for x in (1.0005, 0.9995, 1 + 2 ** -52, 1 - 2 ** -53):
        for y in around(1.0, 2)[:2] + around(1.0, 2)[3:] + [2.0, 0.5, -1.5]:
            out.append((x, y))
    return out


def powi_points(count, seed, limit):
    """(x, n) with |n| up to limit and n log2|x| spread over the double range."""
    rng = random.Random(seed)
    out = []
    while len(out) < count:
        n = rng.randint(-limit, limit)
        if n in (0, -1, 1):
            continue
        target = rng.uniform(-1080.0, 1024.0)
        x = 2.0 ** (target / n) * (1 + rng.uniform(-1e-3, 1e-3) / max(abs(n), 1))
        if n * mpmath.log(x, 2) >= 1024:
            continue  # overflows
        if rng.random() < 0.3:
            x = -x
        out.append((x, float(n)))
    return out


def in_range(x, n):
    return n * mpmath.log(abs(x), 2) < 1024


def integer_pow_points():
    """Integer bases with integer exponents, |y| < 32768: the cases that Pow hands to Powi."""
    rng = random.Random(7)
    out = []
    while len(out) < 600:
        x = float(rng.choice([rng.randint(-20, 20), rng.randint(-100000, 100000)]))
        if abs(x) < 2:
            continue
        lim = int(1020 / math.log2(abs(x)))
        n = rng.randint(-lim - 50, lim)
        if n in (0, 1):
            continue
        out.append((x, float(n)))
    return out


def integer_pow_limit_points():
    """Integer bases with the integer exponents nearest the overflow, inversion and underflow
    limits of Powi, where its cheap logarithm estimate alone would misjudge."""
    out = [(2.0, -1074.0), (2.0, 1023.0), (10.0, -320.0), (10.0, 308.0), (-3.0, 645.0), (-3.0, -677.0)]
    for b in (2, 3, 5, 6, 7, 10, 11, 13, 100, 12345):
        for limit in (LOG_MAX, LOG_MIN, 2 - LOG_MAX):
            n0 = int(limit / math.log(b))
            for n in range(n0 - 2, n0 + 3):
                for x in (float(b), -float(b)):
                    if in_range(x, n):
                        out.append((x, float(n)))
    return out


def pow_large_exponent_points(seed):
    """(x, y) with |y log2 x| in [256, 1075]: bases near 1 (large |y|), bases over [1e-3, 1e3],
    results near the overflow and underflow ends with bases out to 1e300, and negative
    non-integer bases with integer y; y an integer in 40% of the cases, either sign."""
    rng = random.Random(seed)
    near_one = NearOne(1e-9, 0.05)
    moderate = LogUniform(1e-3, 1e3)
    far = LogUniform(1.0001, 1e300)
    out = []
    while len(out) < 1600:
        k = len(out) % 4
        if k == 0:
            x = near_one.draw(rng)
        elif k == 1:
            x = moderate.draw(rng)
        elif k == 2:
            x = far.draw(rng)
            x = 1 / x if rng.random() < 0.5 else x
        else:
            x = -moderate.draw(rng)
        if x == 1.0 or x == math.floor(x):
            continue
        if k == 2:
            target = rng.uniform(1000.0, 1023.99) if rng.random() < 0.5 else rng.uniform(-1074.5, -1000.0)
        else:
            target = rng.uniform(256.0, 1023.99) if rng.random() < 0.5 else rng.uniform(-1074.5, -256.0)
        y = target / math.log2(abs(x))
        if k == 3 or rng.random() < 0.4:
            y = float(round(y))
        if y == 0.0 or abs(true_pow(mpmath.mpf(x), mpmath.mpf(y))) >= mpmath.mpf(2) ** 1024:
            continue
        out.append((x, y))
    return out


def noninteger_negative_points():
    rng = random.Random(11)
    out = []
    while len(out) < 500:
        x = -rng.uniform(0.01, 100.0)
        if x == math.floor(x):
            continue
        lim = int(1000 / max(abs(math.log2(-x)), 0.01))
        n = rng.randint(-min(lim, 5000), min(lim, 5000))
        out.append((x, float(n)))
    # integer bases with |y| >= 32768 take the main path
    out += [(-1.0, 32768.0), (-1.0, 32769.0), (-1.0, -1e15 - 1), (1.0 - 2 ** -53, 2.0 ** 60),
            (-(1 + 2 ** -52), 2.0 ** 40 + 1)]
    return out


TABLES = [
    # Exp
    Table("exp_uniform", "Exp(x), x uniform on [LOG_MIN, LOG_MAX]", DEFINITIONS["Exp"],
          [Uniform(LOG_MIN, LOG_MAX)], 2000),
    Table("exp_reduced", "Exp(x), |x| log-uniform on [1e-20, 2] (n = 0, +-1, +-2)", DEFINITIONS["Exp"],
          [LogUniform(1e-20, 2, signed=True)], 1500),
    Table("exp_edges", "Exp(x), x uniform near LOG_MAX and in the subnormal results below -708.4",
          mp.exp, [Uniform(-745.13, -708.4)], 600, points=exp_points()),
    # Log
    Table("log_wide", "Log(x), x log-uniform over all positive doubles", DEFINITIONS["Log"],
          [LogUniform(TINY, NUM_MAX)], 2000, points=log_points()),
    Table("log_direct", "Log(x), x uniform on [0.125, 4), the direct-series path", DEFINITIONS["Log"],
          [Uniform(0.125, 4)], 1500),
    Table("log_near_one", "Log(x), x = 1 + d, |d| log-uniform on [1e-16, 0.3]", DEFINITIONS["Log"],
          [NearOne(1e-16, 0.3)], 1000),
    Table("log_outer", "Log(x), x uniform on [4, 64], and 400 points evenly spaced on [1e-6, 0.125]", DEFINITIONS["Log"],
          [Uniform(4, 64)], 800, points=[float(v) for v in mpmath.linspace(1e-6, 0.125, 400)]),
    Table("log_subnormal", "Log(x), x log-uniform over the subnormals", DEFINITIONS["Log"],
          [LogUniform(TINY, MIN_NORMAL)], 400),
    # Log10
    Table("log10_wide", "Log10(x), x log-uniform over all positive doubles", DEFINITIONS["Log10"],
          [LogUniform(TINY, NUM_MAX)], 2000, points=log_points() + [10.0 ** k for k in range(-307, 309)]),
    Table("log10_unit", "Log10(x), x uniform on [0.5, 8]", DEFINITIONS["Log10"], [Uniform(0.5, 8)], 1500),
    Table("log10_near_one", "Log10(x), x = 1 + d, |d| log-uniform on [1e-16, 0.3]", DEFINITIONS["Log10"],
          [NearOne(1e-16, 0.3)], 1000),
    Table("log10_subnormal", "Log10(x), x log-uniform over the subnormals", DEFINITIONS["Log10"],
          [LogUniform(TINY, MIN_NORMAL)], 400),
    # Sqrt
    Table("sqrt_wide", "Sqrt(x), x log-uniform over all positive doubles", DEFINITIONS["Sqrt"],
          [LogUniform(TINY, NUM_MAX)], 2000, points=root_points()),
    Table("sqrt_unit", "Sqrt(x), x uniform on [0.25, 4] (even and odd exponents)", DEFINITIONS["Sqrt"],
          [Uniform(0.25, 4)], 1500),
    Table("sqrt_subnormal", "Sqrt(x), x log-uniform over the subnormals", DEFINITIONS["Sqrt"],
          [LogUniform(TINY, MIN_NORMAL)], 400),
    # Cbrt
    Table("cbrt_wide", "Cbrt(x), |x| log-uniform over all finite doubles, either sign", cube_root,
          [LogUniform(TINY, NUM_MAX, signed=True)], 2000,
          points=root_points() + [-p for p in root_points()]),
    Table("cbrt_unit", "Cbrt(x), x uniform on [-8, 8] (every exponent remainder)", cube_root,
          [Uniform(-8, 8)], 1500),
    Table("cbrt_subnormal", "Cbrt(x), |x| log-uniform over the subnormals, either sign", cube_root,
          [LogUniform(TINY, MIN_NORMAL, signed=True)], 400),
    # Pow
    Table("pow_main", "Pow(x, y), x log-uniform on [1e-3, 1e3], y uniform on [-100, 100]", true_pow,
          [LogUniform(1e-3, 1e3), Uniform(-100, 100)], 2000),
    Table("pow_unit", "Pow(x, y), x uniform on [0, 4], y uniform on [-20, 20]", true_pow,
          [Uniform(0, 4), Uniform(-20, 20)], 1500, keep=lambda x, y: x > 0),
    Table("pow_binomial", "Pow(x, y) near x = 1: x = 1 + d, |d| log-uniform on [1e-16, 2e-3], "
          "|y| log-uniform on [1e-3, 1e13], |d y| <= 2e-3 (the binomial series and the main path "
          "beside it)", true_pow,
          [NearOne(1e-16, 2e-3), LogUniform(1e-3, 1e13, signed=True)], 1500,
          keep=lambda x, y: abs((x - 1) * y) <= 2e-3, points=pow_binomial_points()),
    Table("pow_far", "Pow(x, y) with results near overflow and in the subnormal range, and subnormal "
          "or tiny arguments", true_pow, [], 0,
          points=pow_far_points(1200, 3) + [(TINY, 0.5), (TINY, -0.25), (1e-310, 0.9),
                                            (2.5e-320, 1.0001), (MIN_NORMAL, -1.0001), (10.0, 1e-300),
                                            (10.0, -TINY), (0.5, 1e-20)]),
    Table("pow_large_exponent", "Pow(x, y) with |y log2 x| in [256, 1075] (log2 x as a pair): bases "
          "near 1, on [1e-3, 1e3], out to 1e300 with results near overflow and underflow, negative "
          "bases with integer y", true_pow, [], 0, points=pow_large_exponent_points(13)),
    Table("pow_negative", "Pow(x, y), x < 0 not an integer and y an integer (main path and sign)",
          true_pow, [], 0, points=noninteger_negative_points()),
    Table("pow_integer", "Pow(x, y), integer x and integer y, |y| < 32768 (through Powi)", true_pow,
          [], 0, points=integer_pow_points()),
    Table("pow_integer_limits", "Pow(x, y), integer x and y with x^y near overflow, near 1/NUM_MAX "
          "and in the subnormal range (through Powi)", true_pow, [], 0, points=integer_pow_limit_points()),
    # Powi
    Table("powi_moderate", "Powi(x, n), |n| <= 64, n log2|x| spread over [-1080, 1024)", true_pow,
          [], 0, points=powi_points(1000, 5, 64)),
    Table("powi_large", "Powi(x, n), |n| <= 32767, n log2|x| spread over [-1080, 1024)", true_pow,
          [], 0, points=powi_points(1000, 6, 32767)),
]
