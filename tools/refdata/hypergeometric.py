"""Reference tables of the Gauss hypergeometric function 2F1 (1F1: hyper_geo_1f1.py)."""
import random

import mpmath

from reflib import Choice, IntUniform, LogUniform, Table, Uniform, around


def hyp2f1(a, b, c, x):
    return mpmath.hyp2f1(a, b, c, x)


def seeded(name):
    return random.Random(name)


def integer_d_points(n):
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


def outer_polynomial_points(n):
    """Polynomials of low degree at 1 < |x| <= 10, where only a terminating series has a value."""
    rng = seeded("hyp2f1_polynomial")
    points = []
    while len(points) < n:
        x = rng.uniform(1, 10) * rng.choice([-1, 1])
        points.append((float(rng.randint(-4, -1)), rng.uniform(-10, 10), rng.uniform(0.5, 10), x))
    return points


U = Uniform
POSITIVE_2F1 = [U(0, 5), U(0, 5), U(0.5, 10)]

TABLES = [
    # 2F1(a, b; c; x)
    Table("hyp2f1_series", "Hyp2F1(a, b, c, x) = 2F1(a, b; c; x), a, b uniform on [0, 5], c on [0.5, 10], x on [0, 0.9]",
          hyp2f1, POSITIVE_2F1 + [U(0, 0.9)], 1000, points=[(1.5, 2.5, 3.5, x) for x in around(0.9)]),
    Table("hyp2f1_alternating", "Hyp2F1(a, b, c, x), a, b uniform on [0, 5], c on [0.5, 10], x on [-0.5, 0]",
          hyp2f1, POSITIVE_2F1 + [U(-0.5, 0)], 1000, points=[(1.5, 2.5, 3.5, x) for x in around(-0.5)]),
    Table("hyp2f1_below", "Hyp2F1(a, b, c, x), a, b uniform on [0, 5], c on [0.5, 10], x on [-1, -0.5]",
          hyp2f1, POSITIVE_2F1 + [U(-1, -0.5)], 1000),
    Table("hyp2f1_near_one", "Hyp2F1(a, b, c, x), a, b uniform on [0, 5], c on [0.5, 10], x on [0.9, 1]",
          hyp2f1, POSITIVE_2F1 + [U(0.9, 1)], 1000),
    Table("hyp2f1_log", "Hyp2F1(a, b, c, x) with c - a - b an integer from -3 to 3 (logarithmic cases), a, b on [0, 5], x on [0.9, 1]",
          hyp2f1, [], 0, points=integer_d_points(600)),
    Table("hyp2f1_one", "Hyp2F1(a, b, c, 1) = Gamma(c) Gamma(c-a-b) / (Gamma(c-a) Gamma(c-b)), a, b on [-5, 5], c on [0.5, 10], c - a - b > 0",
          hyp2f1, [U(-5, 5), U(-5, 5), U(0.5, 10), Choice([1])], 300, keep=lambda a, b, c, x: c - a - b > 0),
    Table("hyp2f1_minus_one", "Hyp2F1(a, b, c, -1), a, b on [-5, 5], c on [0.5, 10], c - a - b > -1",
          hyp2f1, [U(-5, 5), U(-5, 5), U(0.5, 10), Choice([-1])], 300, keep=lambda a, b, c, x: c - a - b > -1),
    Table("hyp2f1_wide", "Hyp2F1(a, b, c, x), a, b, c uniform on [-10, 10], x on [-1, 1]",
          hyp2f1, [U(-10, 10), U(-10, 10), U(-10, 10), U(-1, 1)], 2000),
    Table("hyp2f1_polynomial", "Hyp2F1(a, b, c, x) for negative integers a from -10 to -1 (polynomials), b on [-10, 10], c on [0.5, 10], x on [-1, 1]",
          hyp2f1, [IntUniform(-10, -1), U(-10, 10), U(0.5, 10), U(-1, 1)], 1000,
          points=outer_polynomial_points(200) + [(-2.0, 1.0, 1.5, 3.0)],
          note="with 200 polynomials of degree 1 to 4 at 1 < |x| <= 10"),
]
