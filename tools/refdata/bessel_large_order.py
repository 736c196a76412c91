"""Reference tables of Jv and Yv at real orders beyond 500 in magnitude: below the turning point
x = |v|, around it (|x - |v|| up to 25 widths |v|^(1/3)), above it and at large arguments, for
positive and negative, integer and non-integer orders.

Each case carries the scale as a last column after the arguments: |f| where x <= |v| (no zeros
there), the modulus sqrt(J^2 + Y^2) where x > |v|.
"""
import math
import random
import zlib

from mpmath import mp

from reflib import Table


def besselj(v, x):
    return mp.besselj(v, x, maxprec=200000, maxterms=10**6)


def bessely(v, x):
    return mp.bessely(v, x, maxprec=200000, maxterms=10**6)


def log_uniform(rng, a, b):
    return math.exp(rng.uniform(math.log(a), math.log(b)))


def order(rng, a, b, negative):
    """|v| log-uniform on [a, b]: a third integers, a third half-integers, a third other orders;
    negative with probability negative."""
    v = log_uniform(rng, a, b)
    kind = rng.randrange(3)
    if kind == 0:
        v = float(round(v))
    elif kind == 1:
        v = math.floor(v) + 0.5
    return -v if rng.random() < negative else v


def below(a, b, negative=0.0):
    """x from 0.2 |v| up to 20 widths below the turning point, with |f| inside [1e-300, 1e300]."""
    def draw(rng):
        while True:
            v = order(rng, a, b, negative)
            n = abs(v)
            x = rng.uniform(0.2 * n, n - 20 * n ** (1 / 3))
            s = math.sqrt(1 - (x / n) ** 2)
            if n * (math.atanh(s) - s) + 0.5 * math.log(2 * math.pi * n * s) < 680:
                return v, x
    return draw


def turning(a, b, negative=0.0):
    def draw(rng):
        v = order(rng, a, b, negative)
        n = abs(v)
        return v, n + rng.uniform(-25, 25) * n ** (1 / 3)
    return draw


def above(a, b, top, negative=0.0):
    """x from 20 widths above the turning point to top |v|."""
    def draw(rng):
        v = order(rng, a, b, negative)
        n = abs(v)
        return v, rng.uniform(n + 20 * n ** (1 / 3), top * n)
    return draw


def far(a, b, xmin, xmax, negative=0.0):
    def draw(rng):
        v = order(rng, a, b, negative)
        return v, log_uniform(rng, max(xmin, 1.5 * abs(v)), xmax)
    return draw


class OrderTable(Table):
    """Cases (v, x, scale) drawn as pairs by draw(rng); func is J or Y."""

    def __init__(self, name, title, func, draw, n, points=()):
        self.draw, self.f = draw, func
        super().__init__(name, title, lambda v, x, s: func(v, x), [], n, points=points)

    def cases(self):
        rng = random.Random(zlib.crc32(self.name.encode()))
        out = []
        for v, x in [self.draw(rng) for _ in range(self.n)] + list(self.points):
            v, x = float(v), float(x)
            with mp.workdps(30):
                if x > abs(v):
                    s = mp.sqrt(besselj(v, x) ** 2 + bessely(v, x) ** 2)
                else:
                    s = abs(self.f(v, x))
            out.append((v, x, float(s)))
        return out


TABLES = [
    OrderTable("jv_order_beyond_500_below", "J_v(x), |v| log-uniform on [500, 2e4], 0.2 |v| <= x <= |v| - 20 |v|^(1/3)",
               besselj, below(500, 2e4, 0.3), 200, points=[(1000.5, 800.0), (-1000.25, 800.0)]),
    OrderTable("jv_order_beyond_500_turning", "J_v(x), |v| log-uniform on [500, 5000], |x - |v|| <= 25 |v|^(1/3)",
               besselj, turning(500, 5000, 0.3), 250,
               points=[(1000.0, 1000.0), (1000.5, 1000.0), (-1000.5, 1000.0), (600.25, 601.0)]),
    OrderTable("jv_order_beyond_500_above", "J_v(x), |v| log-uniform on [500, 3000], |v| + 20 |v|^(1/3) <= x <= 2 |v|",
               besselj, above(500, 3000, 2, 0.3), 200),
    OrderTable("jv_order_beyond_500_far", "J_v(x), |v| log-uniform on [500, 3000], x log-uniform on [1e5, 1e7]",
               besselj, far(500, 3000, 1e5, 1e7, 0.3), 200),
    OrderTable("yv_order_beyond_500_below", "Y_v(x), |v| log-uniform on [500, 2e4], 0.2 |v| <= x <= |v| - 20 |v|^(1/3)",
               bessely, below(500, 2e4, 0.3), 200),
    OrderTable("yv_order_beyond_500_turning", "Y_v(x), |v| log-uniform on [500, 5000], |x - |v|| <= 25 |v|^(1/3)",
               bessely, turning(500, 5000, 0.3), 250, points=[(1000.5, 1000.0), (-1000.5, 1000.0)]),
    OrderTable("yv_order_beyond_500_above", "Y_v(x), |v| log-uniform on [500, 3000], |v| + 20 |v|^(1/3) <= x <= 2 |v|",
               bessely, above(500, 3000, 2, 0.3), 200),
    OrderTable("yv_order_beyond_500_far", "Y_v(x), |v| log-uniform on [500, 3000], x log-uniform on [1e5, 1e7]",
               bessely, far(500, 3000, 1e5, 1e7, 0.3), 200),
]
