"""Reference tables of the confluent hypergeometric function 1F1 (2F1's are in hyp2f1.py)."""
import random

import mpmath

from reflib import Choice, IntUniform, LogUniform, Table, Uniform, around


def hyp1f1(a, b, x):
    return mpmath.hyp1f1(a, b, x)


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


class SignedUniform:
    """Doubles of magnitude uniform on [a, b], of either sign."""

    def __init__(self, a, b):
        self.magnitude = Uniform(a, b)

    def draw(self, rng):
        x = self.magnitude.draw(rng)
        return -x if rng.random() < 0.5 else x


U = Uniform
POSITIVE_1F1 = [U(0, 10), U(0, 10)]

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
]
