"""Reference tables of the Gauss hypergeometric function 2F1(a, b; c; x).

Two families. The positive-parameter tables (a, b in [0, 5], c in [0.5, 10]) hold the true
value alone: there 2F1 has no zeros and errors are relative. The wide tables (a, b, c in
[-10, 10], x in [-10, 1)) carry a last column, the scale max(|f|, |x f'(x)|) with
f' = (a b / c) 2F1(a+1, b+1; c+1; x), against which the tests measure the error where 2F1 has
zeros. Terminating cases (a or b a non-positive integer, c possibly a negative integer below
the last term) are summed exactly as the polynomial they are. Every value of a wide table is
computed at two precisions (50 and 70 digits) and a case is dropped where the two disagree past
1e-25 of the scale (none is, at the seeds below), or where the scale passes 1e300 (the value
may overflow).
"""
import random

import mpmath
from mpmath import mp

from reflib import Choice, IntUniform, Table, Uniform, around


def is_polynomial_parameter(v):
    return v <= 0 and v == int(v)


def polynomial(a, b, c, x):
    n = min(-int(v) for v in (a, b) if is_polynomial_parameter(v))
    term = mpmath.mpf(1)
    total = mpmath.mpf(1)
    for k in range(n):
        term = term * (a + k) * (b + k) * x / ((c + k) * (k + 1))
        total += term
    return total


def hyp2f1(a, b, c, x):
    if is_polynomial_parameter(a) or is_polynomial_parameter(b):
        return polynomial(a, b, c, x)
    return mpmath.hyp2f1(a, b, c, x)


def scale(a, b, c, x):
    """max(|f|, |x f'(x)|): the change of 2F1 that a relative change of x of one unit makes."""
    if a == 0 or b == 0:
        return abs(hyp2f1(a, b, c, x))
    derivative = a * b / c * hyp2f1(a + 1, b + 1, c + 1, x)
    return max(abs(hyp2f1(a, b, c, x)), abs(x * derivative))


class ScaledTable(Table):
    """A table whose cases carry one more column after the arguments, the scale as a double.
    Its cases are the given points that pass the two-precision check and have a finite scale."""

    def __init__(self, name, title, points, **kw):
        super().__init__(name, title, lambda *a: hyp2f1(*a[:-1]), [], 0, **kw)
        self.chosen = points

    def cases(self):
        out = []
        for args in self.chosen:
            p = [mp.mpf(v) for v in args]
            with mpmath.workdps(self.dps):
                low = hyp2f1(*p)
                size = scale(*p)
            with mpmath.workdps(self.dps + 20):
                high = hyp2f1(*p)
            if abs(low - high) > size * mpmath.mpf(10) ** -25 or size > 1e300:
                continue
            out.append(tuple(args) + (float(size),))
        return out


def seeded(name):
    return random.Random(name)


def log_uniform(rng, lo, hi):
    return mpmath.exp(rng.uniform(float(mpmath.log(lo)), float(mpmath.log(hi))))


def signed_tiny(rng, lo, hi):
    """0 in a quarter of the draws, else +-e with e log-uniform on [lo, hi]."""
    if rng.random() < 0.25:
        return 0.0
    return float(log_uniform(rng, lo, hi)) * rng.choice([-1, 1])


def is_pole(c):
    return c <= 0 and abs(c - round(c)) < 1e-13


def wide_points(name, n, draw_x):
    rng = seeded(name)
    points = []
    while len(points) < n:
        a, b, c = (rng.uniform(-10, 10) for _ in range(3))
        if not is_pole(c):
            points.append((a, b, c, draw_x(rng)))
    return points


def near_one(rng):
    return 1 - float(log_uniform(rng, 1e-15, 0.5))


def integer_d_points(n):
    """c - a - b within 1e-16 .. 0.1 of an integer m in [-20, 20], or on it; x in [0.3, 1)."""
    rng = seeded("hyp2f1_integer_d")
    points = []
    while len(points) < n:
        a, b = rng.uniform(-10, 10), rng.uniform(-10, 10)
        c = a + b + rng.randint(-20, 20) + signed_tiny(rng, 1e-16, 0.1)
        if abs(c) > 10 or is_pole(c):
            continue
        x = rng.uniform(0.3, 1) if rng.random() < 0.5 else near_one(rng)
        points.append((a, b, c, x))
    return points


def integer_ab_points(n):
    """a - b within 1e-16 .. 0.1 of an integer in [-20, 20], or on it; x in [-10, -1)."""
    rng = seeded("hyp2f1_integer_ab")
    points = []
    while len(points) < n:
        a, c = rng.uniform(-10, 10), rng.uniform(-10, 10)
        b = a + rng.randint(-20, 20) + signed_tiny(rng, 1e-16, 0.1)
        if abs(b) > 10 or is_pole(c):
            continue
        points.append((a, b, c, -float(log_uniform(rng, 1, 10))))
    return points


def doubly_degenerate_points(n):
    """a - b and c - a - b both near integers (or on them), x in [-10, 1)."""
    rng = seeded("hyp2f1_doubly_degenerate")
    points = []
    while len(points) < n:
        a = rng.uniform(-10, 10)
        b = a + rng.randint(-10, 10) + signed_tiny(rng, 1e-16, 0.1)
        c = a + b + rng.randint(-10, 10) + signed_tiny(rng, 1e-16, 0.1)
        if abs(b) > 10 or abs(c) > 10 or is_pole(c):
            continue
        points.append((a, b, c, rng.uniform(-10, 1)))
    return points


def near_pole_points(n):
    """c within 1e-12 .. 1e-2 of a non-positive integer; or a, and c - a, near non-positive
    integers (the series nearly ends, or its terms pass a near-zero denominator)."""
    rng = seeded("hyp2f1_near_poles")
    points = []
    while len(points) < n:
        a, b, c = (rng.uniform(-10, 10) for _ in range(3))
        if rng.random() < 0.5:
            c = -rng.randint(0, 9) + float(log_uniform(rng, 1e-12, 1e-2)) * rng.choice([-1, 1])
        else:
            a = -rng.randint(0, 9) + float(log_uniform(rng, 1e-15, 1e-2)) * rng.choice([-1, 1])
            if rng.random() < 0.5:
                c = a - rng.randint(0, 9) + float(log_uniform(rng, 1e-15, 1e-2)) * rng.choice([-1, 1])
        if abs(c) > 10 or is_pole(c):
            continue
        points.append((a, b, c, rng.uniform(-10, 1)))
    return points


def polynomial_points(n):
    """a a negative integer from -10 to -1, b in [-10, 10], c in [-10, 10] or a negative integer
    below a (the polynomial ends first), x in [-10, 1); a fifth of them at x in (1, 10], where
    only a polynomial has a value."""
    rng = seeded("hyp2f1_polynomial_wide")
    points = []
    while len(points) < n:
        a = float(rng.randint(-10, -1))
        c = float(rng.randint(-10, int(a) - 1)) if a > -10 and rng.random() < 0.3 else rng.uniform(-10, 10)
        if c > a and is_pole(c):
            continue
        x = rng.uniform(1, 10) if rng.random() < 0.2 else rng.uniform(-10, 1)
        points.append((a, rng.uniform(-10, 10), c, x))
    return points


def old_integer_d_points(n):
    """c = a + b + m for integers m, so that c - a - b is an integer to within rounding: the
    logarithmic cases near x = 1."""
    rng = seeded("hyp2f1_log")
    points = []
    while len(points) < n:
        a, b, m = rng.uniform(0, 5), rng.uniform(0, 5), rng.randint(-3, 3)
        c = a + b + m
        if c < 0.5:
            continue
        points.append((a, b, c, rng.uniform(0.9, 1)))
    return points


U = Uniform
POSITIVE = [U(0, 5), U(0, 5), U(0.5, 10)]

TABLES = [
    Table("hyp2f1_series", "Hyp2F1(a, b, c, x) = 2F1(a, b; c; x), a, b uniform on [0, 5], c on [0.5, 10], x on [0, 0.9]",
          hyp2f1, POSITIVE + [U(0, 0.9)], 1000, points=[(1.5, 2.5, 3.5, x) for x in around(0.9)]),
    Table("hyp2f1_alternating", "Hyp2F1(a, b, c, x), a, b uniform on [0, 5], c on [0.5, 10], x on [-0.5, 0]",
          hyp2f1, POSITIVE + [U(-0.5, 0)], 1000, points=[(1.5, 2.5, 3.5, x) for x in around(-0.5)]),
    Table("hyp2f1_below", "Hyp2F1(a, b, c, x), a, b uniform on [0, 5], c on [0.5, 10], x on [-1, -0.5]",
          hyp2f1, POSITIVE + [U(-1, -0.5)], 1000),
    Table("hyp2f1_near_one", "Hyp2F1(a, b, c, x), a, b uniform on [0, 5], c on [0.5, 10], x on [0.9, 1]",
          hyp2f1, POSITIVE + [U(0.9, 1)], 1000),
    Table("hyp2f1_log", "Hyp2F1(a, b, c, x) with c - a - b an integer from -3 to 3 (logarithmic cases), a, b on [0, 5], x on [0.9, 1]",
          hyp2f1, [], 0, points=old_integer_d_points(600)),
    Table("hyp2f1_one", "Hyp2F1(a, b, c, 1) = Gamma(c) Gamma(c-a-b) / (Gamma(c-a) Gamma(c-b)), a, b on [-5, 5], c on [0.5, 10], c - a - b > 0",
          hyp2f1, [U(-5, 5), U(-5, 5), U(0.5, 10), Choice([1])], 300, keep=lambda a, b, c, x: c - a - b > 0),
    Table("hyp2f1_minus_one", "Hyp2F1(a, b, c, -1), a, b on [-5, 5], c on [0.5, 10], c - a - b > -1",
          hyp2f1, [U(-5, 5), U(-5, 5), U(0.5, 10), Choice([-1])], 300, keep=lambda a, b, c, x: c - a - b > -1),
    # a, b, c in [-10, 10] (c off the poles), with the scale column.
    ScaledTable("hyp2f1_unit_wide", "Hyp2F1(a, b, c, x), a, b, c uniform on [-10, 10], x uniform on [-1, 1]; last column the scale max(|f|, |x f'|)",
                wide_points("hyp2f1_unit_wide", 2000, lambda r: r.uniform(-1, 1))),
    ScaledTable("hyp2f1_negative_wide", "Hyp2F1(a, b, c, x), a, b, c uniform on [-10, 10], -x log-uniform on [1, 10]; last column the scale",
                wide_points("hyp2f1_negative_wide", 1500, lambda r: -float(log_uniform(r, 1, 10)))),
    ScaledTable("hyp2f1_near_one_wide", "Hyp2F1(a, b, c, x), a, b, c uniform on [-10, 10], 1 - x log-uniform on [1e-15, 0.5]; last column the scale",
                wide_points("hyp2f1_near_one_wide", 1000, near_one)),
    ScaledTable("hyp2f1_integer_d", "Hyp2F1(a, b, c, x), a, b on [-10, 10], c - a - b an integer from -20 to 20 or within 1e-16 .. 0.1 of one, x on [0.3, 1); last column the scale",
                integer_d_points(1000)),
    ScaledTable("hyp2f1_integer_ab", "Hyp2F1(a, b, c, x), a, c on [-10, 10], a - b an integer from -20 to 20 or within 1e-16 .. 0.1 of one, -x log-uniform on [1, 10]; last column the scale",
                integer_ab_points(1000)),
    ScaledTable("hyp2f1_doubly_degenerate", "Hyp2F1(a, b, c, x) with a - b and c - a - b both integers or within 1e-16 .. 0.1 of one, x on [-10, 1); last column the scale",
                doubly_degenerate_points(800)),
    ScaledTable("hyp2f1_near_poles", "Hyp2F1(a, b, c, x) with c, or a and c - a, within 1e-15 .. 1e-2 of non-positive integers, x on [-10, 1); last column the scale",
                near_pole_points(800)),
    ScaledTable("hyp2f1_polynomial_wide", "Hyp2F1(a, b, c, x) for negative integers a from -10 to -1 (polynomials), b, c on [-10, 10] or c a negative integer below a, x on [-10, 10]; last column the scale",
                polynomial_points(1000)),
]
