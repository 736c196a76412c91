"""Reference tables of J0, J1, Y0 and Y1 over the argument segments [0, 5], [5, 1e3], [1e3, 1e8]
and [1e8, 2^30] and near their zeros, measured against the modulus.

Each case carries two arguments: x, and the error scale E(x) rounded to double, the modulus
sqrt(J^2 + Y^2) of the order (or |J1(x)|, |Y1(x)| for |x| <= 1, below the order's turning point);
the routine is called with x alone and its error is |got - true| in ULPs of E(x). J0 and J1 are
sampled on both sides of zero.
"""
import math
import random

from mpmath import mp

from reflib import Table, around

SCALE_DPS = 25  # precision of the scale column (not of the true values)
TWO_30 = 2.0 ** 30


def true_value(kind, n):
    def f(x, scale):
        a = abs(x)
        v = mp.besselj(n, a) if kind == "J" else mp.bessely(n, a)
        return -v if (kind == "J" and n == 1 and x < 0) else v
    return f


def scale(kind, n, x):
    with mp.workdps(SCALE_DPS):
        a = mp.mpf(abs(x))
        j, y = mp.besselj(n, a), mp.bessely(n, a)
        if n == 1 and a <= 1:
            return float(abs(j if kind == "J" else y))
        return float(mp.sqrt(j * j + y * y))


def segment_points(kind, n, a, b, count, seed, extra=()):
    """count arguments on [a, b], half uniform and half log-uniform (log-uniform from 1e-6 when
    a = 0), negated at random for J; then the extra points, each with its negative for J."""
    rng = random.Random(seed)
    xs = []
    for k in range(count):
        if k % 2:
            x = rng.uniform(a, b)
        else:
            x = math.exp(rng.uniform(math.log(max(a, 1e-6)), math.log(b)))
        if kind == "J" and rng.random() < 0.5:
            x = -x
        xs.append(x)
    for x in extra:
        xs += [x, -x] if kind == "J" else [x]
    return [(x, scale(kind, n, x)) for x in xs if x != 0]


def zero(kind, n, k):
    with mp.workdps(30):
        return float(mp.besseljzero(n, k) if kind == "J" else mp.besselyzero(n, k))


def zero_points(kind, n, low, high, count, seed):
    """x near the k-th positive zero, log k uniform over the zeros in [low, high]: in one case of
    three the double nearest the zero or a neighbour, otherwise within 0.05 of it."""
    rng = random.Random(seed)
    kmin = max(1, int(low / math.pi))
    kmax = int(high / math.pi) - 1
    xs = []
    while len(xs) < count:
        k = int(round(math.exp(rng.uniform(math.log(kmin), math.log(kmax)))))
        z = zero(kind, n, k)
        x = rng.choice(around(z, 1)) if rng.random() < 1 / 3 else z + rng.uniform(-0.05, 0.05)
        if low <= x <= high:
            xs.append(-x if kind == "J" and rng.random() < 0.5 else x)
    return [(x, scale(kind, n, x)) for x in xs]


SEGMENTS = (
    ("unit", 0.0, 5.0, "[0, 5]", around(5.0, 2) + [1.0, 2.0]),
    ("mid", 5.0, 1e3, "[5, 1e3]", [x for x in around(5.0, 2) + around(25.0, 1) if x > 5] + around(1e3, 2)),
    ("far", 1e3, 1e8, "[1e3, 1e8]", [x for x in around(1e3, 2) if x > 1e3] + [12345678.9, 41474436.78]),
    ("huge", 1e8, TWO_30, "[1e8, 2^30]", [TWO_30] + around(TWO_30, 3)[:3]),
)
FUNCTIONS = (("j0", "J", 0, "J0(x)"), ("j1", "J", 1, "J1(x)"), ("y0", "Y", 0, "Y0(x)"), ("y1", "Y", 1, "Y1(x)"))
NOTE = "the arguments are x and the error scale E(x), the modulus of the order; the routine takes x alone"


class LazyTable(Table):
    """A table whose cases are computed when it is written, not when the module is loaded (the
    scales and zeros take a while)."""

    def __init__(self, name, title, func, make_points):
        super().__init__(name, title, func, [], 0, note=NOTE)
        self.make_points = make_points

    def cases(self):
        return [tuple(float(a) for a in p) for p in self.make_points()]


def tables():
    out = []
    for f_index, (name, kind, n, title) in enumerate(FUNCTIONS):
        sign = " (both signs)" if kind == "J" else ""
        for s_index, (segment, a, b, text, extra) in enumerate(SEGMENTS):
            out.append(LazyTable(
                "%s_modulus_%s" % (name, segment), "%s, |x| on %s%s, against the modulus" % (title, text, sign),
                true_value(kind, n),
                lambda kind=kind, n=n, a=a, b=b, seed=100 * f_index + s_index, extra=extra:
                    segment_points(kind, n, a, b, 400, seed, extra)))
        for z_index, (part, low, high, text) in enumerate((("mid", 0.0, 1e3, "up to 1e3"),
                                                          ("far", 1e3, TWO_30, "from 1e3 to 2^30"))):
            out.append(LazyTable(
                "%s_modulus_zeros_%s" % (name, part), "%s near its zeros %s%s, against the modulus" % (title, text, sign),
                true_value(kind, n), lambda kind=kind, n=n, low=low, high=high, seed=100 * f_index + 8 + z_index:
                    zero_points(kind, n, low, high, 400, seed)))
    return out


TABLES = tables()
