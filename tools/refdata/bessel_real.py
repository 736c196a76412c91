"""Reference tables of the real-order Bessel functions Jv, Yv, the Struve function and the Airy
functions behind them (Iv: bessel_iv.py).

Oscillating functions are measured against a scale where they have zeros: such a table carries
the scale as a last column after the arguments (the routine under test ignores it), computed
here with mpmath:
  - relative (the scale is |f|) where the function has no zeros, such as J_n(x) for x <= |n|;
  - max(|f|, M/2) where it oscillates, M the modulus sqrt(J^2 + Y^2) (or sqrt(Ai^2 + Bi^2)), so
    that near a zero the error counts against the local amplitude of the oscillation.
"""
import math

from mpmath import mp

from reflib import Choice, IntUniform, LogUniform, Table, Uniform, around


class ScaledTable(Table):
    """A table whose cases carry one more column, scale(*args), after the drawn arguments; the
    true function func(*args) does not see it."""

    def __init__(self, name, title, func, scale, samplers, n, **kw):
        self.scale = scale
        super().__init__(name, title, lambda *a: func(*a[:-1]), samplers, n, **kw)

    def cases(self):
        out = []
        for args in super().cases():
            with mp.workdps(30):
                s = self.scale(*[mp.mpf(a) for a in args])
                out.append(args + (float(abs(s)),))
        return out


# Airy functions: which = 0 Ai, 1 Ai', 2 Bi, 3 Bi'.
def airy(which, x):
    w = int(which)
    f = mp.airyai if w < 2 else mp.airybi
    return f(x, derivative=w % 2)


def airy_modulus(which, x):
    d = int(which) % 2
    return mp.sqrt(mp.airyai(x, derivative=d) ** 2 + mp.airybi(x, derivative=d) ** 2)


def airy_scale(which, x):
    f = abs(airy(which, x))
    return f if x >= 0 else max(f, airy_modulus(which, x) / 2)


WHICH = Choice([0, 1, 2, 3])


def each_airy(xs):
    return [(w, x) for w in range(4) for x in xs]


# mpmath sums the Bessel functions of large order and argument by series at a raised working
# precision: allow it the precision and the terms.
def besselj(n, x):
    return mp.besselj(n, x, maxprec=200000, maxterms=10**6)


def bessely(n, x):
    return mp.bessely(n, x, maxprec=200000, maxterms=10**6)


# Bessel functions of real order: relative where J (or Y) has no zeros, x <= |n|; against the
# modulus sqrt(J^2 + Y^2) where they oscillate.
def bessel_scale(f):
    def scale(n, x):
        v = abs(f(n, x))
        ax = abs(x)
        if ax <= abs(n):
            return v
        return mp.sqrt(besselj(n, ax) ** 2 + bessely(n, ax) ** 2)
    return scale


jv_scale = bessel_scale(besselj)
yv_scale = bessel_scale(bessely)


def struveh(v, x):
    # H_v(-x) = (-1)^(v+1) H_v(x) for the integer orders used with negative x.
    if x < 0:
        return (-1) ** (int(v) + 1) * mp.struveh(v, -x)
    return mp.struveh(v, x)


def struve_scale(v, x):
    # H_v - Y_v does not oscillate; near the zeros of H_v the error counts against the
    # oscillation of Y_v.
    h = abs(struveh(v, x))
    ax = abs(x)
    if ax <= abs(v):
        return h
    m = mp.sqrt(mp.besselj(v, ax) ** 2 + mp.bessely(v, ax) ** 2)
    return max(h, m / 2)


def cbrt(n):
    return n ** (1.0 / 3.0)


def series_regime(n, x):  # Jv's direct series for orders of 500 and more
    return x < 3.6 * math.sqrt(n)


def transition_regime(n, x):
    return abs(x - n) / cbrt(n) <= 0.7


def uniform_below(n, x):
    return not series_regime(n, x) and x < n and not transition_regime(n, x)


def uniform_above(n, x):
    return x > n and not transition_regime(n, x) and n >= 3.6 * math.sqrt(x)


def log_jn_estimate(n, x):
    """ln J_n(x) for x < n, from Debye's leading term: -n (atanh(s) - s) - ln(2 pi n s) / 2,
    s = sqrt(1 - (x/n)^2)."""
    s = math.sqrt(1 - (x / n) ** 2)
    return -n * (math.atanh(s) - s) - 0.5 * math.log(2 * math.pi * n * s)


def large_argument_regime(n, x):
    return abs(n) < 3.6 * math.sqrt(x) and x > 21


class NearInteger:
    """k + d or k - d with k an integer uniform on [a, b] and d log-uniform on [dmin, dmax]."""

    def __init__(self, a, b, dmin, dmax):
        self.k = IntUniform(a, b)
        self.d = LogUniform(dmin, dmax)

    def draw(self, rng):
        k, d = self.k.draw(rng), self.d.draw(rng)
        return k + d if rng.random() < 0.5 else k - d




TABLES = [
    # Airy functions, by range.
    ScaledTable("airy_oscillatory_near", "Ai, Ai', Bi, Bi' (which = 0..3) for x uniform on [-10, -2.09)",
                airy, airy_scale, [WHICH, Uniform(-10, -2.09)], 1200,
                points=each_airy(around(-2.09)[:2] + around(-10.0)[2:])),
    ScaledTable("airy_oscillatory_far", "Ai, Ai', Bi, Bi' (which = 0..3) for x uniform on [-100, -10)",
                airy, airy_scale, [WHICH, Uniform(-100, -10)], 1200,
                points=each_airy(around(-10.0)[:2] + [-100.0])),
    ScaledTable("airy_series", "Ai, Ai', Bi, Bi' (which = 0..3) for x uniform on [-2.09, 2.09)",
                airy, airy_scale, [WHICH, Uniform(-2.09, 2.09)], 1200,
                points=each_airy(around(-2.09)[2:] + around(2.09)[:2] + around(0.0, 1))),
    Table("airy_exponential_near", "Ai, Ai', Bi, Bi' (which = 0..3) for x uniform on [2.09, 12]",
          airy, [WHICH, Uniform(2.09, 12)], 1200,
          points=each_airy(around(2.09)[2:] + around(8.3203353))),
    Table("airy_exponential_far", "Ai, Ai', Bi, Bi' (which = 0..3) for x uniform on [12, 103.892]",
          airy, [WHICH, Uniform(12, 103.892)], 1200,
          points=each_airy(around(103.892)[:3])),

    # Jv, orders in [-50, 50], and orders 50 to 500.
    ScaledTable("jv_real_order", "J_n(x), n uniform on [-50, 50], x uniform on [0, 200]",
                besselj, jv_scale, [Uniform(-50, 50), Uniform(0, 200)], 2000,
                points=[(n, x) for n in (0.5, -0.5, 7.3, -7.3, 19.9, 20.5, 21.5, 30.5, -18.671913893107206)
                        for x in around(2.0, 1) + around(6.0, 1) + around(20.0, 1) + around(100.0, 1) + [10.0, 12.592958009529065]]),
    ScaledTable("jv_small_argument", "J_n(x), n uniform on [-50, 50], x log-uniform on [1e-300, 1], |J_n(x)| < 1e300",
                besselj, jv_scale, [Uniform(-50, 50), LogUniform(1e-300, 1)], 600,
                keep=lambda n, x: n * math.log(x / 2) - math.lgamma(n + 1) < 690,
                points=[(0.5, 1e-10), (-0.5, 1e-10), (2.5, 1e-12), (-7.3, 1e-8), (-20.546, 1.2e-5),
                        (0.5, 1e-16), (1e-17, 2.2e-308), (0.25, 1e-250), (-0.25, 1e-250), (0.75, 1e-130), (-0.4, 0.3)]),
    ScaledTable("jv_integer_order", "J_n(x), integer n uniform on [-50, 50], x uniform on [-200, 200]",
                besselj, jv_scale, [IntUniform(-50, 50), Uniform(-200, 200)], 1000,
                points=[(n, x) for n in (2, -2, 3, -3, 30) for x in (1.0, -1.0, 10.0, -10.0, 1e-10)]),
    ScaledTable("jv_large_argument", "J_n(x), n uniform on [-10, 10], x log-uniform on [100, 1e4]",
                besselj, jv_scale, [Uniform(-10, 10), LogUniform(100, 1e4)], 800),
    ScaledTable("jv_large_argument_far", "J_n(x), n uniform on [-50, 50], x log-uniform on [2000, 1e6]",
                besselj, jv_scale, [Uniform(-50, 50), LogUniform(2000, 1e6)], 600),
    ScaledTable("jv_orders_to_500", "J_n(x), |n| uniform on [50, 500], x uniform on [0, 1000], |J_n(x)| < 1e300",
                besselj, jv_scale, [Uniform(-500, 500), Uniform(0, 1000)], 800,
                keep=lambda n, x: abs(n) >= 50 and (x == 0 or n * math.log(x / 2) - math.lgamma(n + 1) < 690),
                points=[(100.5, 100.0), (400.25, 401.0), (300.5, 5000.0)]),

    # Jv, orders of 500 and more, by regime.
    ScaledTable("jv_large_order_series", "J_n(x), n uniform on [500, 3000], x < 3.6 sqrt(n): all below the subnormal range",
                besselj, jv_scale, [Uniform(500, 3000), Uniform(0, 200)], 100,
                keep=series_regime),
    ScaledTable("jv_uniform_below", "J_n(x), n uniform on [500, 3000], 3.6 sqrt(n) <= x < n - 0.7 n^(1/3), J_n(x) above about e^-660",
                besselj, jv_scale, [Uniform(500, 3000), Uniform(0, 3000)], 800,
                keep=lambda n, x: uniform_below(n, x) and log_jn_estimate(n, x) > -660, points=[(600.0, 300.0)]),
    ScaledTable("jv_uniform_above", "J_n(x), n uniform on [500, 1500], n + 0.7 n^(1/3) < x <= 3n",
                besselj, jv_scale, [Uniform(500, 1500), Uniform(500, 4500)], 600,
                keep=lambda n, x: uniform_above(n, x) and x <= 3 * n,
                points=[(600.0, 700.0), (2900.5, 3100.0), (2500.25, 3500.0)]),
    ScaledTable("jv_transition", "J_n(x), n uniform on [500, 3000], |x - n| <= 0.7 n^(1/3)",
                besselj, jv_scale, [Uniform(500, 3000), Uniform(480, 3020)], 600,
                keep=transition_regime, points=[(600.0, 601.0), (600.0, 600.0)]),
    ScaledTable("jv_large_order_large_argument", "J_n(x), n uniform on [500, 1000], x log-uniform on [2e4, 1e7], n < 3.6 sqrt(x)",
                besselj, jv_scale, [Uniform(500, 1000), LogUniform(2e4, 1e7)], 500,
                keep=large_argument_regime),

    # Yv, non-integer orders (integer orders go to Yn).
    ScaledTable("yv_real_order", "Y_n(x), non-integer n uniform on [-50, 50], x uniform on (0, 200]",
                bessely, yv_scale, [Uniform(-50, 50), Uniform(0, 200)], 1500,
                keep=lambda n, x: x > 0,
                points=[(0.5, x) for x in (1.0, 10.0, 25.0, 100.0)] + [(7.060363157772251, 12.464326160704209)]),
    ScaledTable("yv_near_integer", "Y_n(x), n within [1e-15, 0.05] of an integer in [-50, 50], x uniform on (0, 200]",
                bessely, yv_scale, [NearInteger(-50, 50, 1e-15, 0.05), Uniform(0, 200)], 600,
                keep=lambda n, x: x > 0,
                points=[(1e-14, 757.29), (1e-14, 5.0), (3.0000001, 2.5), (-30.999939257392704, 101.94946137786457)]),
    ScaledTable("yv_small_argument", "Y_n(x), n uniform on [-50, 50], x log-uniform on [1e-300, 1], |Y_n(x)| < 1e300",
                bessely, yv_scale, [Uniform(-50, 50), LogUniform(1e-300, 1)], 500,
                keep=lambda n, x: math.lgamma(abs(n)) + abs(n) * math.log(2 / x) < 690,
                points=[(0.5, 1e-17), (0.25, 1e-300), (-0.25, 1e-300)]),
    ScaledTable("yv_large_argument", "Y_n(x), n uniform on [-10, 10], x log-uniform on [100, 1e4]",
                bessely, yv_scale, [Uniform(-10, 10), LogUniform(100, 1e4)], 800),
    ScaledTable("yv_orders_to_500", "Y_n(x), |n| uniform on [50, 500], x uniform on (0, 1000], |Y_n(x)| < 1e300",
                bessely, yv_scale, [Uniform(-500, 500), Uniform(0, 1000)], 800,
                keep=lambda n, x: abs(n) >= 50 and x > 0 and (x > abs(n) or math.lgamma(abs(n)) + abs(n) * math.log(2 / x) < 690)),

    # Iv.
    # Struve, on both sides of 18 and 30.
    ScaledTable("struve_series_range", "H_v(x), v uniform on [-10, 10], x uniform on [0, 18)",
                struveh, struve_scale, [Uniform(-10, 10), Uniform(0, 18)], 1000,
                points=[(v, x) for v in (0.0, 1.0, -1.0, 2.5, -3.3) for x in around(18.0)[:2]]),
    ScaledTable("struve_both_range", "H_v(x), v uniform on [-10, 10], x uniform on [18, 30]",
                struveh, struve_scale, [Uniform(-10, 10), Uniform(18, 30)], 1000,
                points=[(v, x) for v in (0.0, 1.0, -1.0, 2.5, -3.3) for x in around(18.0)[2:] + around(30.0)[:3]]),
    ScaledTable("struve_asymptotic_range", "H_v(x), v uniform on [-10, 10], x uniform on (30, 100]",
                struveh, struve_scale, [Uniform(-10, 10), Uniform(30, 100)], 1000,
                keep=lambda v, x: x > 30,
                points=[(v, x) for v in (0.0, 1.0, -1.0, 2.5, -3.3) for x in around(30.0)[3:]]),
    ScaledTable("struve_negative_argument", "H_v(x), integer v uniform on [-10, 10], x uniform on [-50, 0)",
                struveh, struve_scale, [IntUniform(-10, 10), Uniform(-50, 0)], 600,
                keep=lambda v, x: x < 0),
    # Integer orders at positive x: the expansions of H_0, H_1 and H_-1 and the recurrence in the
    # order, with the points around their switches (x = 2, 8, 16 and x = 4n/3, where the
    # recurrence up gives way to the series).
    ScaledTable("struve_integer_orders", "H_n(x), integer n uniform on [-10, 10], x log-uniform on [2^-10, 2^20]",
                struveh, struve_scale, [IntUniform(-10, 10), LogUniform(2.0 ** -10, 2.0 ** 20)], 600,
                points=[(float(n), x) for n in (0, 1, -1, -2, 5, -9) for x in around(2.0, 1) + around(8.0, 1) + around(16.0, 1)]
                + [(float(n), x) for n in range(2, 11) for x in around(4.0 * n / 3, 1)]),
    ScaledTable("struve_integer_orders_to_30", "H_n(x), integer n uniform on [-30, 30] beyond 10 in magnitude, x log-uniform on [3, 2^20], n <= 3x/4",
                struveh, struve_scale, [IntUniform(-30, 30), LogUniform(3, 2.0 ** 20)], 400,
                keep=lambda n, x: abs(n) > 10 and 4 * n <= 3 * x,
                points=[(float(n), x) for n in (11, 20, 30) for x in around(4.0 * n / 3, 1)]
                + [(float(n), x) for n in (-11, -30) for x in around(3.0, 1)]),
]
