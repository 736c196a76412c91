"""Reference tables of the confluent hypergeometric function 1F1(a; b; x) (HyperGeo).

1F1 has zeros in x: tables over such regions carry the scale max(|f|, |x f'(x)|) as a last
column, f' = (a/b) 1F1(a+1; b+1; x), so that near a zero the error counts against the change a
one-ulp change of x makes. mpmath is checked at a second, higher precision on every case; the
generator stops on a disagreement.
"""
import random

import mpmath
from mpmath import mp

from reflib import IntUniform, LogUniform, Table, Uniform


def hyp1f1(a, b, x):
    return mpmath.hyp1f1(a, b, x, maxterms=10**6)


def checked(a, b, x, dps):
    with mp.workdps(dps):
        v = hyp1f1(mp.mpf(a), mp.mpf(b), mp.mpf(x))
    with mp.workdps(dps + 30):
        w = hyp1f1(mp.mpf(a), mp.mpf(b), mp.mpf(x))
        if abs(v - w) > abs(w) * mp.mpf(10) ** (5 - dps) and w != 0:
            raise ValueError("mpmath disagrees with itself at %r" % ((a, b, x),))
    return w


def scale(a, b, x):
    f = abs(hyp1f1(a, b, x))
    d = abs(x * a / b * hyp1f1(a + 1, b + 1, x))
    return max(f, d)


class ScaledTable(Table):
    """Cases with the scale as one more column after the arguments."""

    def __init__(self, name, title, samplers, n, **kw):
        super().__init__(name, title, lambda a, b, x, s: hyp1f1(a, b, x), samplers, n, **kw)

    def cases(self):
        out = []
        for args in super().cases():
            checked(*args, dps=self.dps)
            with mp.workdps(self.dps):
                s = scale(*[mp.mpf(v) for v in args])
            out.append(args + (float(s),))
        return out


def near_integer(rng, lo, hi):
    """An integer in [lo, hi] plus or minus 1e-3 to 1e-15, not rounded back onto it."""
    while True:
        k = rng.randint(lo, hi)
        v = k + rng.choice([1e-3, 1e-6, 1e-9, 1e-12, 1e-15]) * rng.choice([-1, 1]) * rng.uniform(0.5, 1)
        if v != k:
            return v


def near_pole_points(n):
    """b near a non-positive integer, a near one, or b - a near one (with x < 0, where Kummer's
    transformation makes b - a the series' first parameter)."""
    rng = random.Random("hypergeo_near_integers")
    points = []
    for i in range(n):
        x = rng.uniform(-300, 300)
        kind = i % 3
        if kind == 0:
            points.append((rng.uniform(-10, 10), near_integer(rng, -9, 0), x))
        elif kind == 1:
            points.append((near_integer(rng, -10, 0), rng.uniform(-10, 10), x))
        else:
            b = rng.uniform(-10, 10)
            points.append((b - near_integer(rng, -10, 0), b, -abs(x)))
    return points


def kummer_points(n):
    """b within 0.1 % of a."""
    rng = random.Random("hypergeo_near_equal")
    points = []
    for _ in range(n):
        a = rng.uniform(-10, 10)
        points.append((a, a * (1 + rng.uniform(-1e-3, 1e-3)), rng.uniform(-300, 300)))
    return points


def oscillating_points(n, top, seed):
    """The oscillating region: a above b for x < 0 (b - a, the first parameter after Kummer's
    transformation, below 0) and a below 0 for x > 0, parameters and argument of tens to
    hundreds, 4 kappa |x| - x^2 > (b - 1)^2 with kappa = b/2 - c, c = b - a or a."""
    rng = random.Random(seed)
    points = []
    while len(points) < n:
        b = rng.uniform(10, top)
        if len(points) % 3 == 2:
            a, x = -rng.uniform(10, top), rng.uniform(0, top)
            c = a
        else:
            a, x = rng.uniform(10, top), -rng.uniform(0, top)
            c = b - a
        z, kappa = abs(x), b / 2 - c
        if c < 0 and 4 * kappa * z - z * z > (b - 1) ** 2 and finite(a, b, x):
            points.append((a, b, x))
    return points


def tiny_b_points(n):
    """b tiny (1e-18 to 1e-8, both signs) and a within a few ulps of an integer 1 .. 12, so that
    b - a, the first parameter after Kummer's transformation, lies within about 1e-15 of a
    negative integer; x on [-400, -0.5] and [-40, 40]."""
    rng = random.Random("hypergeo_tiny_b")
    points = []
    for i in range(n):
        k = rng.randint(1, 12)
        a = k + rng.choice([-1, 1]) * rng.randint(1, 8) * 2.0 ** -52 * 2 ** (k.bit_length() - 1)
        b = 10 ** rng.uniform(-18, -8) * rng.choice([1, -1])
        x = -rng.uniform(0.5, 400) if i % 2 else rng.uniform(-40, 40)
        points.append((a, b, x))
    return points


def finite(a, b, x):
    """Keeps large-parameter cases whose value is inside the double range."""
    with mp.workdps(30):
        v = abs(hyp1f1(mp.mpf(a), mp.mpf(b), mp.mpf(x)))
    return mp.mpf(1e-300) < v < mp.mpf(1e300)


U = Uniform
SEGMENT = [U(-10, 10), U(-10, 10)]
SAMPLE_NOTE = "b drawn off the non-positive integers by chance; a != 0"

TABLES = [
    ScaledTable("hypergeo_segment", "HyperGeo(a, b, x) = 1F1(a; b; x), a, b uniform on [-10, 10], x on [-300, 300]",
                SEGMENT + [U(-300, 300)], 2000),
    ScaledTable("hypergeo_moderate", "HyperGeo(a, b, x), a, b uniform on [-10, 10], x on [-30, 30]",
                SEGMENT + [U(-30, 30)], 1500),
    ScaledTable("hypergeo_near_integers", "HyperGeo(a, b, x) with b, a or b - a within 1e-3 to 1e-15 of a non-positive integer, x on [-300, 300]",
                [], 0, points=near_pole_points(600)),
    ScaledTable("hypergeo_near_equal", "HyperGeo(a, b, x) with b within 0.1 % of a, x on [-300, 300]",
                [], 0, points=kummer_points(400)),
    ScaledTable("hypergeo_polynomial", "HyperGeo(a, b, x) for negative integers a from -10 to -1 (polynomials), b on [-10, 10], x on [-300, 300]",
                [IntUniform(-10, -1), U(-10, 10), U(-300, 300)], 800),
    ScaledTable("hypergeo_far", "HyperGeo(a, b, x), a, b uniform on [-10, 10], |x| log-uniform on [300, 1e5], values inside the double range",
                SEGMENT + [LogUniform(300, 1e5, signed=True)], 500, keep=finite),
    Table("hypergeo_small_x", "HyperGeo(a, b, x), a, b uniform on [-10, 10], |x| log-uniform on [1e-300, 1e-3]",
          hyp1f1, SEGMENT + [LogUniform(1e-300, 1e-3, signed=True)], 500),
    Table("hypergeo_positive", "HyperGeo(a, b, x), a, b uniform on [0, 10], x uniform on [0, 50]",
          hyp1f1, [U(0, 10), U(0, 10), U(0, 50)], 1500),
    Table("hypergeo_large_parameters", "HyperGeo(a, b, x), a, b uniform on (0, 300], x on [0, 1000], values inside the double range",
          hyp1f1, [U(0, 300), U(0, 300), U(0, 1000)], 600, keep=finite),
    ScaledTable("hypergeo_oscillating", "HyperGeo(a, b, x) in the oscillating region, a above b for x < 0 and a below 0 for x > 0, |a|, b, |x| uniform on [10, 100] (x on [0, 100]), values inside the double range",
                [], 0, points=oscillating_points(600, 100, "hypergeo_oscillating")),
    ScaledTable("hypergeo_oscillating_wide", "HyperGeo(a, b, x) in the oscillating region as hypergeo_oscillating, |a|, b, |x| uniform on [10, 300]",
                [], 0, points=oscillating_points(300, 300, "hypergeo_oscillating_wide")),
    ScaledTable("hypergeo_tiny_b", "HyperGeo(a, b, x) with b tiny (1e-18 to 1e-8) and a within a few ulps of an integer 1 .. 12, x on [-400, 40]",
                [], 0, points=tiny_b_points(400)),
    Table("hypergeo_large_parameters_negative_x", "HyperGeo(a, b, x), a, b uniform on (0, 300] with b >= a, x on [-1000, 0], values inside the double range",
          hyp1f1, [U(0, 300), U(0, 300), U(-1000, 0)], 600, keep=lambda a, b, x: b >= a and finite(a, b, x)),
]
