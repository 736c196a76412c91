"""Reference tables of Jn, Yn and Kn over the orders -1000 to 1000 (x up to 2000 for Jn and Yn,
x in (0, 750] for Kn), around the turning point x = n, and at higher orders.

Jn and Yn are measured against the scale E of the accuracy contract: the modulus
sqrt(J_n^2 + Y_n^2) where x > |n|, |J_n| or |Y_n| elsewhere. E is carried as a third column of
the arguments (a double near it; the routines ignore it). Every true value is computed at two
precisions, which must agree.

Past the orders where mpmath's own Bessel functions converge in reasonable time (the *_large
tables, orders 1001 to 30000), J_n and Y_n come from the three-term recurrence run upwards from
mpmath's J0, J1, Y0 and Y1 at 300 digits (the recurrence loses at most the ratio Y_n/J_n, under
10^110 here), and K_n from the recurrence from K0 and K1 (stable); for the orders 1e5 to 2^31 - 1
of kn_huge, from the integral K_n(x) = int_0^inf exp(-x cosh t) cosh(n t) dt over the peak of
its integrand (elsewhere K_n comes from the forward recurrence from K0 and K1, which is stable);
for the orders 1e5 to 2^31 - 1 of jn_huge and yn_huge, from Debye's expansions
summed in mpmath to 24 terms at |x - n| >= 25 n^(1/3) (the first dropped term below 1e-40), and
between by the recurrence from them (downwards for J, upwards for Y). That reference is checked
against the upward recurrence at orders 1e4 to 3e4, where both are computed (debye_check).
"""
import math

from mpmath import mp

from debye_polynomials import polynomials
from reflib import IntUniform, LogUniform, Table, Uniform

LOW_DPS = 20


def checked(f):
    """f(n, x) at the table's precision and 15 digits above; they must agree to 1e-28."""

    def g(n, x):
        a = f(n, x)
        with mp.workdps(mp.dps + 15):
            b = f(n, x)
        if a != b and abs(a - b) > abs(b) * mp.mpf(10) ** -28:
            raise ArithmeticError("precisions disagree at %r, %r" % (n, x))
        return a

    return g


def scale(kind, n, x):
    """E: the modulus where |x| > |n|, the value's magnitude elsewhere (of J_n or Y_n)."""
    n, x = abs(int(n)), abs(x)
    with mp.workdps(LOW_DPS):
        j, y = mp.besselj(n, x), mp.bessely(n, x)
        if x > n:
            return float(mp.sqrt(j * j + y * y))
        return float(abs(j if kind == "J" else y))


def recurrence_scale(kind):
    """E for the large orders, from the same recurrence at lower precision."""

    def e(n, x):
        with mp.workdps(LOW_DPS + 230):
            j, y = upward(int(n), x)
            if x > n:
                return float(mp.sqrt(j * j + y * y))
            return float(abs(j if kind == "J" else y))

    return e


def upward(n, x):
    """(J_n(x), Y_n(x)) by the recurrence upwards from orders 0 and 1."""
    xm = mp.mpf(x)
    a, b = mp.besselj(0, xm), mp.besselj(1, xm)
    c, d = mp.bessely(0, xm), mp.bessely(1, xm)
    for k in range(1, n):
        a, b = b, 2 * k * b / xm - a
        c, d = d, 2 * k * d / xm - c
    return b, d


class Joint:
    """(n, x, E) drawn together: draw(rng) gives (n, x); the three samplers of the Table are
    order(), point() and scale(), drawn in that order."""

    def __init__(self, kind, draw, scale_of=None):
        self.kind, self._draw, self._case = kind, draw, None
        self.scale_of = scale_of or (lambda n, x: scale(kind, n, x))

    def samplers(self):
        outer = self

        class Order:
            def draw(self, rng):
                n, x = outer._draw(rng)
                outer._case = (float(n), float(x))
                return outer._case[0]

        class Point:
            def draw(self, rng):
                return outer._case[1]

        class Scale:
            def draw(self, rng):
                return outer.scale_of(*outer._case)

        return [Order(), Point(), Scale()]


def log_int(rng, a, b):
    return int(round(math.exp(rng.uniform(math.log(a), math.log(b)))))


def segment(signed_x):
    """n uniform on [-1000, 1000]; x uniform on [0, 2000] (of either sign for Jn)."""

    def draw(rng):
        n = rng.randint(-1000, 1000)
        x = rng.uniform(0, 2000)
        if signed_x and rng.random() < 0.5:
            x = -x
        return n, x

    return draw


def low_x(signed_x):
    """n uniform on [2, 1000] (of either sign), x log-uniform on [1e-3, 25]."""

    def draw(rng):
        n = rng.randint(2, 1000) * (1 if rng.random() < 0.5 else -1)
        x = math.exp(rng.uniform(math.log(1e-3), math.log(25)))
        return n, (-x if signed_x and rng.random() < 0.5 else x)

    return draw


def turning(nmin, nmax, width):
    """n log-uniform on [nmin, nmax], x = n + t n^(1/3), t uniform on [-width, width]."""

    def draw(rng):
        n = log_int(rng, nmin, nmax)
        return n, n + rng.uniform(-width, width) * n ** (1 / 3)

    return draw


def large(rng):
    """Orders 1001 to 30000: around the turning point (within 40 widths n^(1/3)) or up to 3n."""
    n = log_int(rng, 1001, 30000)
    if rng.random() < 0.7:
        return n, n + rng.uniform(-40, 40) * n ** (1 / 3)
    return n, n * rng.uniform(1, 3)


def representable(v, low=2.0 ** -1022, high=1.7976931348623157e308):
    return low <= abs(v) <= high


def keep_j(n, x, e):
    with mp.workdps(LOW_DPS):
        return e > 0 and representable(mp.besselj(int(n), x), 1e-300)


def keep_y(n, x, e):
    with mp.workdps(LOW_DPS):
        return x > 0 and e > 0 and representable(mp.bessely(int(n), x), 1e-300, 1e300)


def keep_large(n, x, e):
    return representable(e, 1e-300, 1e300)


@checked
def jn(n, x, e=None):
    return mp.besselj(int(n), x)


@checked
def yn(n, x, e=None):
    return mp.bessely(int(n), x)


def jn3(n, x, e):
    return jn(n, x)


def yn3(n, x, e):
    return yn(n, x)


@checked
def j_large(n, x):
    with mp.workdps(mp.dps + 260):
        return upward(int(n), x)[0]


@checked
def y_large(n, x):
    with mp.workdps(mp.dps + 260):
        return upward(int(n), x)[1]


def kn_raw(n, x):
    """K_n(x) by the forward recurrence from mpmath's K0 and K1 (mpmath's besselk itself takes
    seconds at orders near 1000 for x in the hundreds)."""
    n = abs(int(n))
    with mp.workdps(mp.dps + 10):
        if n <= 1:
            return mp.besselk(n, x)
        a, b = mp.besselk(0, x), mp.besselk(1, x)
        for k in range(1, n):
            a, b = b, 2 * k * b / x + a
        return b


kn = checked(kn_raw)


@checked
def kn_integral(n, x):
    n = mp.mpf(abs(int(n)))
    t0 = mp.asinh(n / x)
    peak = -x * mp.cosh(t0) + n * t0
    width = 1 / mp.sqrt(x * mp.cosh(t0))

    def f(t):
        return mp.exp(-x * mp.cosh(t) + n * t - peak) * (1 + mp.exp(-2 * n * t)) / 2

    a, b = max(mp.mpf(0), t0 - 60 * width), t0 + 60 * width
    return mp.quad(f, mp.linspace(a, b, 41)) * mp.exp(peak)


def keep_k(n, x):
    with mp.workdps(LOW_DPS):
        return x > 0 and representable(kn_raw(n, mp.mpf(x)), 2.0 ** -1074)


def kn_huge_draw():
    """(n, x): n log-uniform on [1e5, 2^31 - 1], x near 0.6627 n (the Laplace limit), where
    n eta(x/n) = sqrt(n^2 + x^2) - n asinh(n/x) lies in [-650, 650] and K_n is in range."""
    z0 = 0.66274341934918158097
    slope = math.sqrt(1 + z0 * z0) / z0  # d eta / dz at z0

    def draw(rng):
        n = log_int(rng, 1e5, 2 ** 31 - 1)
        return n, n * (z0 + rng.uniform(-650, 650) / (n * slope))

    return draw


def turning_pair(rng):
    """Orders 102 to 1000 where J_n and J_(n-1) both come from Miller's recurrence near the
    turning point, before the first zero: x = n + t n^(1/3), t uniform on [-5.5, 1.2] from order
    492 on (the region starts 6 widths below n there), on [0.05, 1.2] below (it starts at n)."""
    n = rng.randint(102, 1000)
    t = rng.uniform(-5.5, 1.2) if n >= 492 else rng.uniform(0.05, 1.2)
    return n, n + t * n ** (1 / 3)


@checked
def jn_ratio(n, x):
    return mp.besselj(int(n), x) / mp.besselj(int(n) - 1, x)


class Pair:
    """Two samplers drawing (n, x) together."""

    def __init__(self, draw):
        self._draw, self._case = draw, None

    def samplers(self):
        outer = self

        class Order:
            def draw(self, rng):
                outer._case = outer._draw(rng)
                return float(outer._case[0])

        class Point:
            def draw(self, rng):
                return float(outer._case[1])

        return [Order(), Point()]


TABLES = [
    Table("jn_segment", "Jn(n, x), n uniform on [-1000, 1000], x uniform on [-2000, 2000]; third column E",
          jn3, Joint("J", segment(True)).samplers(), 800, keep=keep_j),
    Table("jn_low_x", "Jn(n, x), |n| uniform on [2, 1000], |x| log-uniform on [1e-3, 25]; third column E",
          jn3, Joint("J", low_x(True)).samplers(), 500, keep=keep_j),
    Table("jn_turning_region", "Jn(n, x), n log-uniform on [2, 1000], x = n + t n^(1/3), t uniform on [-6, 6]; "
          "third column E", jn3, Joint("J", turning(2, 1000, 6)).samplers(), 800, keep=keep_j,
          points=[(74.0, 82.06, scale("J", 74, 82.06))]),
    Table("jn_turning_ratio", "Jn(n, x) / Jn(n - 1, x), n uniform on [102, 1000], x = n + t n^(1/3) with t "
          "uniform on [-5.5, 1.2] from order 492 on, on [0.05, 1.2] below (both orders near the turning point, "
          "before the first zero)", jn_ratio, Pair(turning_pair).samplers(), 300),
    Table("jn_large", "Jn(n, x), n log-uniform on [1001, 30000], x within 40 n^(1/3) of n or in [n, 3n]; "
          "third column E", lambda n, x, e: j_large(n, x),
          Joint("J", large, recurrence_scale("J")).samplers(), 160, dps=40, keep=keep_large),
    Table("yn_segment", "Yn(n, x), n uniform on [-1000, 1000], x uniform on (0, 2000]; third column E",
          yn3, Joint("Y", segment(False)).samplers(), 800, keep=keep_y),
    Table("yn_low_x", "Yn(n, x), |n| uniform on [2, 1000], x log-uniform on [1e-3, 25], |Yn| below 1e300; "
          "third column E", yn3, Joint("Y", low_x(False)).samplers(), 400, keep=keep_y),
    Table("yn_turning_region", "Yn(n, x), n log-uniform on [2, 1000], x = n + t n^(1/3), t uniform on [-6, 6]; "
          "third column E", yn3, Joint("Y", turning(2, 1000, 6)).samplers(), 800, keep=keep_y),
    Table("yn_large", "Yn(n, x), n log-uniform on [1001, 30000], x within 40 n^(1/3) of n or in [n, 3n]; "
          "third column E", lambda n, x, e: y_large(n, x),
          Joint("Y", large, recurrence_scale("Y")).samplers(), 160, dps=40, keep=keep_large),
    Table("kn_segment", "Kn(n, x), n uniform on [-1000, 1000], x uniform on (0, 750], results in range "
          "(subnormals included)", kn, [IntUniform(-1000, 1000), Uniform(0, 750)], 800, keep=keep_k),
    Table("kn_small_x", "Kn(n, x), n uniform on [-1000, 1000], x log-uniform on [1e-300, 30], results in range",
          kn, [IntUniform(-1000, 1000), LogUniform(1e-300, 30)], 600, keep=keep_k),
    Table("kn_middle", "Kn(n, x), n uniform on [0, 31], x uniform on (2, 20] (and around 2, 9.55, 20)",
          kn, [IntUniform(0, 31), Uniform(2, 20)], 600,
          points=[(float(n), x) for n in (0, 1, 2, 17, 31) for x in (9.55, 2.0000000000000004, 19.999999999999996)]),
    Table("kn_underflow", "Kn(n, x), n uniform on [0, 40], x uniform on [700, 750], results in range "
          "(subnormals from 709.8 on)", kn, [IntUniform(0, 40), Uniform(700, 750)], 300, keep=keep_k,
          points=[(2.0, 710.0), (0.0, 745.0), (31.0, 740.0)]),
    Table("kn_large", "Kn(n, x), n log-uniform on [1001, 30000], x log-uniform on [1, 40000], results in range",
          kn, Pair(lambda rng: (log_int(rng, 1001, 30000), math.exp(rng.uniform(0, math.log(40000))))).samplers(),
          200, dps=40, keep=keep_k),
    Table("kn_huge", "Kn(n, x), n log-uniform on [1e5, 2^31 - 1], x near 0.6627 n where K_n is in range",
          kn_integral, Pair(kn_huge_draw()).samplers(), 60, dps=40),
]


DEBYE_TERMS = 24
DEBYE_GAP = 25
_U = None


def debye_u(k, p):
    global _U
    if _U is None:
        _U = polynomials(DEBYE_TERMS)
    return mp.fsum(mp.mpf(c.numerator) / c.denominator * p ** e for e, c in _U[k].items())


def debye_at(n, x):
    """(J_n(x), Y_n(x)) from Debye's expansions, for |x - n| >= DEBYE_GAP n^(1/3)."""
    n, x = mp.mpf(n), mp.mpf(x)
    if x > n:
        w = mp.sqrt(x * x - n * n)
        xi = w - n * mp.atan(w / n) - mp.pi / 4
        c = n / w
        s = mp.fsum(debye_u(k, mp.mpc(0, -c)) / n ** k for k in range(DEBYE_TERMS + 1))
        h = mp.sqrt(2 / (mp.pi * w)) * mp.expj(xi) * s
        return h.real, h.imag
    w = mp.sqrt(n * n - x * x)
    e = n * mp.log((n + w) / x) - w
    p = n / w
    terms = [debye_u(k, p) / n ** k for k in range(DEBYE_TERMS + 1)]
    j = mp.exp(-e) / mp.sqrt(2 * mp.pi * w) * mp.fsum(terms)
    y = -mp.exp(e) * mp.sqrt(2 / (mp.pi * w)) * mp.fsum((-1) ** k * t for k, t in enumerate(terms))
    return j, y


_checked_once = False


def debye_ref(n, x):
    global _checked_once
    if not _checked_once:
        _checked_once = True
        debye_check()
    n = int(n)
    gap = DEBYE_GAP * mp.cbrt(n)
    if abs(x - n) >= gap:
        return debye_at(n, x)
    xm = mp.mpf(x)
    m = int(mp.floor(xm + DEBYE_GAP * mp.cbrt(xm))) + 1  # J downwards from M and M + 1
    b, a = debye_at(m, xm)[0], debye_at(m + 1, xm)[0]
    for k in range(m, n, -1):
        a, b = b, 2 * k * b / xm - a
    j = b
    m = int(mp.floor(xm - DEBYE_GAP * mp.cbrt(xm))) - 1  # Y upwards from m and m + 1
    a, b = debye_at(m, xm)[1], debye_at(m + 1, xm)[1]
    for k in range(m + 1, n):
        a, b = b, 2 * k * b / xm - a
    return j, b


def debye_check():
    """The Debye reference against the upward recurrence at a few orders 1e4 to 3e4."""
    with mp.workdps(40):
        for n, x in ((10007, 10007 + 30.5 * 10007 ** (1 / 3)), (29989, 29989 - 27.25 * 29989 ** (1 / 3)),
                     (20011, 20011 + 3.75 * 20011 ** (1 / 3)), (15013, 15013 - 8.5 * 15013 ** (1 / 3))):
            d = debye_ref(n, x)
            with mp.workdps(300):
                r = upward(n, x)
            for a, b in zip(d, r):
                assert abs(a - b) <= abs(b) * mp.mpf(10) ** -30, (n, x)


def huge(rng):
    """n log-uniform on [1e5, 2^31 - 1]; x within 60 n^(1/3) of n, or up to 2^30."""
    n = log_int(rng, 1e5, 2 ** 31 - 1)
    if rng.random() < 0.7 or n > 2 ** 29:
        return n, n + rng.uniform(-60, 60) * n ** (1 / 3)
    return n, math.exp(rng.uniform(math.log(n * 1.001), math.log(2 ** 30)))


def huge_scale(kind):
    def e(n, x):
        with mp.workdps(25):
            j, y = debye_ref(n, x)
            return float(mp.sqrt(j * j + y * y)) if x > n else float(abs(j if kind == "J" else y))

    return e


@checked
def j_huge(n, x):
    return debye_ref(n, x)[0]


@checked
def y_huge(n, x):
    return debye_ref(n, x)[1]


TABLES += [
    Table("jn_huge", "Jn(n, x), n log-uniform on [1e5, 2^31 - 1], x within 60 n^(1/3) of n or up to 2^30; "
          "third column E", lambda n, x, e: j_huge(n, x), Joint("J", huge, huge_scale("J")).samplers(), 60,
          dps=40, keep=lambda n, x, e: representable(e, 1e-300, 1e300) and x <= 2 ** 30,
          points=[(1e9, 1e9, huge_scale("J")(1e9, 1e9)), (1e9, 1.07e9, huge_scale("J")(1e9, 1.07e9)),
                  (2147483647.0, 2147483647.0, huge_scale("J")(2147483647, 2147483647.0))]),
    Table("yn_huge", "Yn(n, x), n log-uniform on [1e5, 2^31 - 1], x within 60 n^(1/3) of n or up to 2^30; "
          "third column E", lambda n, x, e: y_huge(n, x), Joint("Y", huge, huge_scale("Y")).samplers(), 60,
          dps=40, keep=lambda n, x, e: representable(e, 1e-300, 1e300) and x <= 2 ** 30,
          points=[(1e9, 1e9, huge_scale("Y")(1e9, 1e9))]),
]
