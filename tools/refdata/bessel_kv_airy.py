"""Reference tables of K_v of real order with its scaled and logarithmic forms (Kv, KvScaled,
LogKv), the scaled I_v (IvScaled), and the public Airy functions (AiryAi, AiryAiPrime, AiryBi,
AiryBiPrime).

mpmath's besselk goes wrong without notice at large non-integer orders against x (it gives
1858.7 for K_343.70(233.81) = 1.25e-6 at 140 bits): from order 20, for x below the order
squared, K_v comes from the integral K_v(x) = int_0^inf e^(-x cosh t) cosh(v t) dt instead,
split around its peak sinh t = v/x.

Tables with zeros carry their scale as a last column: ln K_v has a zero where K_v = 1, and is
measured against max(|ln K|, |x K'/K|); I_v at negative non-integer orders against
I_|v| + (2/pi)|sin(v pi)| K_|v| (scaled by e^-|x| as the value); the Airy functions for x < 0
against sqrt(Ai^2 + Bi^2) (sqrt(Ai'^2 + Bi'^2) for the derivatives).
"""
import math

from mpmath import mp

from reflib import IntUniform, LogUniform, Table, Uniform


def kv_integral(v, x):
    ts = mp.asinh(v / x)
    c = x * mp.cosh(ts) - v * ts
    # the upper limit where the integrand has fallen below e^-3000 of its peak
    top = ts + 1
    while float(-x * mp.cosh(top) + v * top + c) > -3000:
        top = top + 1 + top / 4
    w = 1 / mp.sqrt(mp.sqrt(v * v + x * x))
    points = {mp.mpf(0), top}
    points.update(ts + k * w for k in (-20, -8, -3, 0, 3, 8, 20, 60) if 0 < ts + k * w < top)
    f = lambda t: mp.exp(-x * mp.cosh(t) + v * t + c) * (1 + mp.exp(-2 * v * t)) / 2
    return mp.quad(f, sorted(points)) * mp.exp(-c)


def besselk(v, x):
    v = abs(v)
    if v < 20 or x > v * v:
        return mp.besselk(v, x)
    return kv_integral(v, x)


def besseli_scaled(v, x):
    """e^-|x| I_v(x), real for x < 0 at integer orders."""
    a = abs(x)
    if v < 0 and v != mp.floor(v):
        i = mp.besseli(-v, a, maxterms=10**6) + 2 / mp.pi * mp.sinpi(-v) * besselk(-v, a)
    else:
        i = mp.besseli(abs(v), a, maxterms=10**6) * (-1 if x < 0 and int(v) % 2 else 1)
    return i * mp.exp(-a)


def iv_scale(v, x):
    if v >= 0 or v == mp.floor(v):
        return abs(besseli_scaled(v, x))
    a = abs(x)
    return (mp.besseli(-v, a, maxterms=10**6) + 2 / mp.pi * abs(mp.sinpi(v)) * besselk(-v, a)) * mp.exp(-a)


def logkv_scale(v, x):
    k = besselk(v, x)
    slope = x * (besselk(v - 1, x) + besselk(v + 1, x)) / (2 * k)
    return max(abs(mp.log(k)), slope)


# which = 0 Ai, 1 Ai', 2 Bi, 3 Bi'.
def airy(which, x):
    w = int(which)
    f = mp.airyai if w < 2 else mp.airybi
    return f(x, derivative=w % 2)


def airy_scale(which, x):
    if x >= 0:
        return abs(airy(which, x))
    d = int(which) % 2
    return mp.sqrt(mp.airyai(x, derivative=d) ** 2 + mp.airybi(x, derivative=d) ** 2)


class ScaledTable(Table):
    """Cases with scale(*args) as one more column after the drawn arguments."""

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


def normal(func):
    """Keeps cases whose value is a normal double."""

    def keep(*args):
        with mp.workdps(30):
            y = abs(func(*[mp.mpf(a) for a in args]))
        return mp.mpf(2) ** -1022 <= y < mp.mpf(1.7976931348623157e308)

    return keep


def log_kv_estimate(v, x):
    """ln K_v(x) by the leading term of the uniform expansion, within a few units: a cheap screen
    for drawn cases whose value is far from the double range."""
    v = abs(v)
    w = math.hypot(v, x)
    return v * (math.log(v + w) - math.log(x)) - w + 0.5 * math.log(math.pi / (2 * w))


def kv_scaled(v, x):
    return besselk(v, x) * mp.exp(x)


class NegativeLogUniform(LogUniform):
    """-y with y log-uniform on [a, b]."""

    def draw(self, rng):
        return -super().draw(rng)


TABLES = [
    Table("kv_moderate", "K_v(x), v uniform on [-40, 40], x log-uniform on [1e-3, 700], values inside the double range",
          besselk, [Uniform(-40, 40), LogUniform(1e-3, 700)], 500, keep=normal(besselk)),
    Table("kv_tiny_argument", "K_v(x), v uniform on [-30, 30], x log-uniform on [1e-300, 1e-3], values inside the double range",
          besselk, [Uniform(-30, 30), LogUniform(1e-300, 1e-3)], 200, keep=normal(besselk)),
    Table("kv_large_order", "K_v(x), v uniform on [30, 1000], x log-uniform on [1, 1e5], values inside the double range",
          besselk, [Uniform(30, 1000), LogUniform(1, 1e5)], 300, keep=normal(besselk)),
    Table("kvscaled_wide", "e^x K_v(x), v uniform on [-1000, 1000], x log-uniform on [1e-300, 1e5], values well inside the double range",
          kv_scaled, [Uniform(-1000, 1000), LogUniform(1e-300, 1e5)], 400,
          keep=lambda v, x: log_kv_estimate(v, x) + x < 690),
    Table("kvscaled_small_order", "e^x K_v(x), v uniform on [0, 3], x uniform on (0, 40]",
          kv_scaled, [Uniform(0, 3), Uniform(0, 40)], 300, keep=lambda v, x: x > 0),
    ScaledTable("logkv_wide", "ln K_v(x), v uniform on [-1000, 1000], x log-uniform on [1e-300, 1e5]",
                lambda v, x: mp.log(besselk(v, x)), logkv_scale,
                [Uniform(-1000, 1000), LogUniform(1e-300, 1e5)], 300),
    ScaledTable("logkv_near_zero", "ln K_v(x), v uniform on [0, 5], x uniform on [0.05, 3]: K_v = 1 inside",
                lambda v, x: mp.log(besselk(v, x)), logkv_scale, [Uniform(0, 5), Uniform(0.05, 3)], 300),
    ScaledTable("ivscaled_segment", "e^-|x| I_v(x), v uniform on [-60, 60], x uniform on (0, 100]",
                besseli_scaled, iv_scale, [Uniform(-60, 60), Uniform(0, 100)], 500,
                keep=lambda v, x: x > 0 and normal(iv_scale)(v, x)),
    ScaledTable("ivscaled_wide", "e^-|x| I_v(x), v uniform on [-1000, 1000], x log-uniform on [1e-3, 1e5], scale well inside the double range",
                besseli_scaled, iv_scale, [Uniform(-1000, 1000), LogUniform(1e-3, 1e5)], 400,
                keep=lambda v, x: -690 < -log_kv_estimate(v, x) - x and (v >= 0 or log_kv_estimate(v, x) - x < 690)),
    ScaledTable("ivscaled_series", "e^-|x| I_v(x), v uniform on [-60, 60], x uniform on (0, 2]: the ascending series, where 1/Gamma(v+1) carries the error, and orders near negative integers, where a late term is divided by a tiny v + k",
                besseli_scaled, iv_scale, [Uniform(-60, 60), Uniform(0, 2)], 400,
                points=[(31.6864, 1.583), (59.99, 2.0), (-59.49, 1.999), (0.25, 1e-300),
                        (-11.000000000426127, 1.0286960306425275), (-14.000001202478344, 1.9966687268036014),
                        (-6.000000000694758, 1.6148341949223775), (-60.00000000109058, 0.7207488418901389),
                        (-31.983314129880505, 1.9943812519296087)],
                keep=lambda v, x: x > 0 and normal(iv_scale)(v, x)),
    ScaledTable("ivscaled_integer_order", "e^-|x| I_n(x), n integer on [-60, 60], x uniform on [-100, 100]: Miller's recurrence above x = 2",
                besseli_scaled, iv_scale, [IntUniform(-60, 60), Uniform(-100, 100)], 300,
                points=[(0.0, 2.0000000000000004), (60.0, 2.0000000000000004), (30.0, 24.999999999999996),
                        (30.0, 25.0), (13.0, 25.0), (60.0, 100.0), (60.0, 100.00000000000001), (-7.0, -50.5)],
                keep=lambda v, x: x != 0 and normal(iv_scale)(v, x)),
    ScaledTable("ivscaled_hankel", "e^-|x| I_v(x), x log-uniform on [20, 1e6], v uniform on [-2450, 2450] with v^2 <= 6x: Hankel's expansion",
                besseli_scaled, iv_scale, [Uniform(-2450, 2450), LogUniform(20, 1e6)], 300,
                points=[(0.0, 20.0), (10.9, 20.0), (-10.9, 20.0), (31.9, 1000.0), (7.5, 30.0)],
                keep=lambda v, x: v * v <= 6 * x),
] + [
    ScaledTable("%s_%s" % (name, part), "%s, x %s" % (title, text), lambda x, w=which: airy(w, x),
                lambda x, w=which: airy_scale(w, x), [sampler], 200)
    for which, name, title in [(0, "airyai", "Ai(x)"), (1, "airyaiprime", "Ai'(x)"),
                               (2, "airybi", "Bi(x)"), (3, "airybiprime", "Bi'(x)")]
    for part, text, sampler in [("series", "uniform on [-11, 2.1]", Uniform(-11, 2.1)),
                                ("oscillatory", "-x log-uniform on [11, 1e6]",
                                 NegativeLogUniform(11, 1e6)),
                                ("exponential", "uniform on [2.1, 103.892]", Uniform(2.1, 103.892))]
]
