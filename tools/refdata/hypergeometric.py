"""Reference tables of the confluent (1F1) and Gauss (2F1) hypergeometric functions."""
import random

import mpmath

from reflib import Choice, IntUniform, LogUniform, Table, Uniform, around


def hyp1f1(a, b, x):
    return mpmath.hyp1f1(a, b, x)


def hyp2f1(a, b, c, x):
    return mpmath.hyp2f1(a, b, c, x)


def seeded(name):
    return random.Random(name)


def kummer_points(n):
    """b within 0.1 % of a, where 1F1 is taken through Kummer's transformation."""
    rng = seeded("hypergeo_kummer")
    points = []
    while len(points) < n:
        a = rng.uniform(-10, 10)
        b = a * (1 + rng.uniform(-1e-3, 1e-3))
        points.append((a, b, rng.uniform(-50, 50)))
    # Both sides of the margin 0.001 |a| > |b - a|.
    for a in (-7.25, 2.5, 9.75):
        for f in (1 - 1.001e-3, 1 - 0.999e-3, 1 + 0.999e-3, 1 + 1.001e-3):
            points += [(a, a * f, x) for x in (-20.0, -3.0, 4.0, 30.0)]
    return points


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


class SignedUniform:
    """Doubles of magnitude uniform on [a, b], of either sign."""

    def __init__(self, a, b):
        self.magnitude = Uniform(a, b)

    def draw(self, rng):
        x = self.magnitude.draw(rng)
        return -x if rng.random() < 0.5 else x


def outer_polynomial_points(n):
    """Polynomials of low degree at 1 < |x| <= 10, where only a terminating series has a value."""
    rng = seeded("hyp2f1_polynomial")
    points = []
    while len(points) < n:
        x = rng.uniform(1, 10) * rng.choice([-1, 1])
        points.append((float(rng.randint(-4, -1)), rng.uniform(-10, 10), rng.uniform(0.5, 10), x))
    return points


U = Uniform
POSITIVE_1F1 = [U(0, 10), U(0, 10)]
POSITIVE_2F1 = [U(0, 5), U(0, 5), U(0.5, 10)]

TABLES = [
    # 1F1(a; b; x)
    Table("hypergeo_grid", "HyperGeo(a, b, x) = 1F1(a; b; x), a, b uniform on [-10, 10], x on [-50, 50]",
          hyp1f1, [U(-10, 10), U(-10, 10), U(-50, 50)], 2000),
    Table("hypergeo_small_x", "HyperGeo(a, b, x), a, b uniform on [-10, 10], |x| log-uniform on [1e-300, 1e-3]",
          hyp1f1, [U(-10, 10), U(-10, 10), LogUniform(1e-300, 1e-3, signed=True)], 500),
    Table("hypergeo_positive", "HyperGeo(a, b, x), a, b uniform on [0, 10], x uniform on [0, 50]",
          hyp1f1, POSITIVE_1F1 + [U(0, 50)], 1500),
    Table("hypergeo_negative_x", "HyperGeo(a, b, x), a, b uniform on [0, 10], x uniform on [-50, 0]",
          hyp1f1, POSITIVE_1F1 + [U(-50, 0)], 1500),
    Table("hypergeo_asymptotic", "HyperGeo(a, b, x), a, b uniform on [0, 5], |x| uniform on [50, 500]",
          hyp1f1, [U(0, 5), U(0, 5), SignedUniform(50, 500)], 1000),
    Table("hypergeo_kummer", "HyperGeo(a, b, x) with b within 0.1 % of a (Kummer's transformation), x on [-50, 50]",
          hyp1f1, [], 0, points=kummer_points(500)),
    Table("hypergeo_polynomial", "HyperGeo(a, b, x) for negative integers a from -10 to -1 (polynomials), b on [0.5, 10], x on [-10, 10]",
          hyp1f1, [IntUniform(-10, -1), U(0.5, 10), U(-10, 10)], 1000),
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
