"""Reference tables of the Bessel functions of integer order: J0, J1, Y0, Y1, Jn, Yn, the
modified functions I0, I1, K0, K1 and Kn.

The oscillating functions are measured two ways: in ULPs of the true value at arguments away
from their zeros ("away": the value is at least a fifth of the modulus sqrt(J^2 + Y^2), or the
argument lies below all zeros), and as absolute errors against the envelope
sqrt(2/(pi x)) at arguments within 0.05 of a zero (the *_zeros tables).
"""
import functools
import math

from mpmath import mp

from reflib import DEFINITIONS, IntUniform, LogUniform, Table, Uniform, around

LOW_DPS = 20  # precision of the argument filters (not of the true values)


# The first positive zeros of J0, J1, Y0 and Y1; every zero of J_n and Y_n lies above n.
FIRST_ZEROS = {("J", 0): 2.404825557695773, ("J", 1): 3.8317059702075125,
               ("Y", 0): 0.8935769662791675, ("Y", 1): 2.197141326031017}


def below_first_zero(kind, n, x):
    return x < 0.9 * FIRST_ZEROS[(kind, n)] if n <= 1 else x <= n


@functools.lru_cache(maxsize=None)
def zero(kind, n, k):
    with mp.workdps(LOW_DPS):
        return float(mp.besseljzero(n, k) if kind == "J" else mp.besselyzero(n, k))


def away(kind, n, x):
    """x is away from the zeros of J_n (kind "J") or Y_n ("Y"), with n >= 0 and x > 0."""
    if below_first_zero(kind, n, x):
        return True
    with mp.workdps(LOW_DPS):
        j, y = mp.besselj(n, x), mp.bessely(n, x)
        value = j if kind == "J" else y
        return abs(value) >= 0.2 * mp.sqrt(j * j + y * y)


def representable(value, low=2.0 ** -1000, high=1e300):
    """low < |value| < high; by default well inside the normal double range."""
    return low < abs(value) < high


class NearZero:
    """x within 0.05 of the k-th positive zero of J_n or Y_n, log k uniform on [log kmin,
    log kmax]; with one chance in three the double nearest the zero or one of its neighbours."""

    def __init__(self, kind, n, kmin, kmax):
        self.kind, self.n, self.kmin, self.kmax = kind, n, kmin, kmax

    def draw(self, rng):
        k = int(round(math.exp(rng.uniform(math.log(self.kmin), math.log(self.kmax)))))
        z = zero(self.kind, self.n, k)
        if rng.random() < 1 / 3:
            return rng.choice(around(z, 1))
        return z + rng.uniform(-0.05, 0.05)


class OrderAndPoint:
    """Joint draws (n, x) for two-argument tables: draw(rng) returns the pair; order() and
    point() are the two samplers of the Table, drawn in that order."""

    def __init__(self, draw):
        self._draw, self._pair = draw, None

    def order(self):
        outer = self

        class First:
            def draw(self, rng):
                outer._pair = outer._draw(rng)
                return float(outer._pair[0])

        return First()

    def point(self):
        outer = self

        class Second:
            def draw(self, rng):
                return float(outer._pair[1])

        return Second()


def near_order_zero(kind, nmin, nmax, xmax):
    """(n, x): n uniform on [nmin, nmax], x within 0.05 of a zero of J_n or Y_n below xmax."""

    def draw(rng):
        n = rng.randint(nmin, nmax)
        # The k-th zero lies near (k + n/2) pi: k up to about xmax/pi - n/2.
        kmax = max(1, int(xmax / math.pi - n / 2))
        k = int(round(math.exp(rng.uniform(0, math.log(kmax)))))
        z = zero(kind, n, k)
        if rng.random() < 1 / 3:
            return n, rng.choice(around(z, 1))
        return n, z + rng.uniform(-0.05, 0.05)

    joint = OrderAndPoint(draw)
    return [joint.order(), joint.point()]


def j(n):
    return lambda x: mp.besselj(n, x)


def y(n):
    return lambda x: mp.bessely(n, x)


def jn(n, x):
    return mp.besselj(int(n), x)


def yn(n, x):
    return mp.bessely(int(n), x)


def kn(n, x):
    return mp.besselk(int(n), x)


def keep_jn(n, x):
    with mp.workdps(LOW_DPS):
        return representable(mp.besselj(int(n), x)) and away("J", int(n), x)


def keep_yn(n, x):
    with mp.workdps(LOW_DPS):
        return representable(mp.bessely(int(n), x)) and away("Y", int(n), x)


def keep_kn(n, x):
    with mp.workdps(LOW_DPS):
        return representable(mp.besselk(int(n), x))


def oscillating(name, kind, n, title, subnormal_points):
    """The four tables of J0, J1, Y0 or Y1 up to 25 (bessel_j0y0.py has the segments beyond,
    against the modulus)."""
    f = j(n) if kind == "J" else y(n)
    return [
        Table(name + "_small", title + ", x uniform on (0, 5], away from the zeros", f, [Uniform(0, 5)], 1000,
              points=around(5) + around(1e-5) + [0.5, 1.0, 2.0], keep=lambda x: x > 0 and away(kind, n, x)),
        Table(name + "_tiny", title + ", x log-uniform on [1e-300, 1e-2]", f, [LogUniform(1e-300, 1e-2)], 400,
              points=around(1e-5) + subnormal_points),
        Table(name + "_mid", title + ", x uniform on (5, 25], away from the zeros", f, [Uniform(5, 25)], 1000,
              points=[x for x in around(5, 4) if x > 5], keep=lambda x: away(kind, n, x)),
        Table(name + "_zeros", title + ", x within 0.05 of one of the first 8 zeros", f,
              [NearZero(kind, n, 1, 8)], 500),
    ]


TABLES = (
    oscillating("j0", "J", 0, "J0(x)", [5e-324, 1e-310])
    + oscillating("j1", "J", 1, "J1(x)", [5e-324, 1e-310])
    + oscillating("y0", "Y", 0, "Y0(x)", [5e-324, 1e-310])
    + oscillating("y1", "Y", 1, "Y1(x)", [])  # -2/(pi x) overflows below 3.5e-309
    + [
        # Integer orders
        Table("jn_orders", "Jn(n, x), n uniform on [2, 100], x log-uniform on [1e-12, 200], away from the zeros",
              jn, [IntUniform(2, 100), LogUniform(1e-12, 200)], 1500, keep=keep_jn),
        Table("jn_far", "Jn(n, x), n uniform on [3, 100], x log-uniform on [200, 1e4], away from the zeros",
              jn, [IntUniform(3, 100), LogUniform(200, 1e4)], 600, keep=keep_jn),
        Table("jn_zeros", "Jn(n, x), n uniform on [3, 100], x within 0.05 of a zero below 1e3",
              jn, near_order_zero("J", 3, 100, 1e3), 600),
        Table("jn_high", "Jn(n, x), n uniform on [101, 1000], x log-uniform on [1, 5000], away from the zeros "
              "and from |x - n| <= 3 n^(1/3)", jn, [IntUniform(101, 1000), LogUniform(1, 5000)], 600,
              keep=lambda n, x: abs(x - n) > 3 * n ** (1 / 3) and keep_jn(n, x)),
        Table("jn_deep", "Jn(n, x), n uniform on [100, 1000], x log-uniform on [1, 1000], results between "
              "1e-322 and 1e-180 (the rescaled recurrence and subnormal results)", jn,
              [IntUniform(100, 1000), LogUniform(1, 1000)], 300,
              keep=lambda n, x: representable(jn(n, x), 1e-322, 1e-180)),
        Table("yn_orders", "Yn(n, x), n uniform on [2, 100], x log-uniform on [1e-3, 200], away from the zeros",
              yn, [IntUniform(2, 100), LogUniform(1e-3, 200)], 1500, keep=keep_yn),
        Table("yn_far", "Yn(n, x), n uniform on [2, 100], x log-uniform on [200, 1e4], away from the zeros",
              yn, [IntUniform(2, 100), LogUniform(200, 1e4)], 600, keep=keep_yn),
        Table("yn_zeros", "Yn(n, x), n uniform on [2, 100], x within 0.05 of a zero below 1e3",
              yn, near_order_zero("Y", 2, 100, 1e3), 600),
        Table("yn_high", "Yn(n, x), n uniform on [101, 1000], x log-uniform on [1, 5000], away from the zeros",
              yn, [IntUniform(101, 1000), LogUniform(1, 5000)], 600, keep=keep_yn),
        # Modified functions of orders 0 and 1
        Table("i0_small", "I0(x), x uniform on [-8, 8]", DEFINITIONS["I0"], [Uniform(-8, 8)], 1000,
              points=around(8) + around(-8) + [0.0]),
        Table("i0_large", "I0(x), |x| uniform on [8, 700]", DEFINITIONS["I0"],
              [LogUniform(8, 700, signed=True)], 1000,
              points=[x for x in around(8) + around(-8) if abs(x) > 8] + around(700) + around(-700)),
        Table("i0_tiny", "I0(x), |x| log-uniform on [1e-300, 1]", DEFINITIONS["I0"],
              [LogUniform(1e-300, 1, signed=True)], 300, points=[5e-324, -1e-310]),
        Table("i1_small", "I1(x), x uniform on [-8, 8]", DEFINITIONS["I1"], [Uniform(-8, 8)], 1000,
              points=around(8) + around(-8)),
        Table("i1_large", "I1(x), |x| uniform on [8, 700]", DEFINITIONS["I1"],
              [LogUniform(8, 700, signed=True)], 1000,
              points=[x for x in around(8) + around(-8) if abs(x) > 8] + around(700) + around(-700)),
        Table("i1_tiny", "I1(x), |x| log-uniform on [1e-300, 1]", DEFINITIONS["I1"],
              [LogUniform(1e-300, 1, signed=True)], 300, points=[1e-307, -1e-300]),
        Table("k0_small", "K0(x), x uniform on (0, 2]", DEFINITIONS["K0"], [Uniform(0, 2)], 1000,
              points=[x for x in around(2) if x <= 2] + [1e-300], keep=lambda x: x > 0),
        Table("k0_tiny", "K0(x), x log-uniform on [1e-300, 1e-2]", DEFINITIONS["K0"],
              [LogUniform(1e-300, 1e-2)], 300, points=[5e-324, 1e-310]),
        Table("k0_large", "K0(x), x log-uniform on (2, 700]", DEFINITIONS["K0"], [LogUniform(2, 700)],
              1000, points=[x for x in around(2) if x > 2] + around(700)),
        Table("k1_small", "K1(x), x uniform on (0, 2]", DEFINITIONS["K1"], [Uniform(0, 2)], 1000,
              points=[x for x in around(2) if x <= 2] + [1e-300], keep=lambda x: x > 0),
        Table("k1_tiny", "K1(x), x log-uniform on [1e-300, 1e-2]", DEFINITIONS["K1"],
              [LogUniform(1e-300, 1e-2)], 300, points=[1e-307]),
        Table("k1_large", "K1(x), x log-uniform on (2, 700]", DEFINITIONS["K1"], [LogUniform(2, 700)],
              1000, points=[x for x in around(2) if x > 2] + around(700)),
        # Kn of orders up to 31 where its own sums are kept (the other tables: bessel_int_order.py)
        Table("kn_series_low", "Kn(n, x), n uniform on [0, 31], x log-uniform on [1e-20, 2], results below 1e300",
              kn, [IntUniform(0, 31), LogUniform(1e-20, 2)], 1200, keep=keep_kn),
        Table("kn_asymptotic_far", "Kn(n, x), n uniform on [0, 31], x log-uniform on [20, 709.78]",
              kn, [IntUniform(0, 31), LogUniform(20, 709.78)], 800,
              points=[(n, 709.782712893384) for n in (0, 1, 31)]),
    ]
)
