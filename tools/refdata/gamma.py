"""Reference tables of the gamma and probability functions: Gamma, LogGamma and the sign of
gamma, Beta, Psi, Erf, Erfc, NormDist, InvNormDist and Q.

Where a result is formed as a sum of terms that cancel (LogGamma after its shift into [2, 3),
Psi after its shift or reflection), the table carries a second column, the sum of the terms'
magnitudes but at least 1, against which the tests measure the error; elsewhere errors are
relative. (The floor 1 makes the error absolute where the terms are small: near x = 1, where
ln |Gamma| has a zero and its condition number 1/(x - 1) makes relative accuracy meaningless.)
Beta at negative arguments carries the scale max(|B|, |a dB/da|, |b dB/db|) as a third column.
The kernel tables (erfc_kernel, q_kernel) reproduce a rounding that the routine makes on purpose
below the point where it would pass 450 ulp (of x^2 in Erfc below x^2 = 512, of the constant
sqrt(1/2) in Q below 26), so that what they measure is the rational forms and the exponential
alone. Beta's references come from log-gamma differences at a precision scaled to the
arguments, cross-checked against a second representation (beta_agrees); points where the two
part are dropped.
"""
import math

import mpmath
from mpmath import mp

from reflib import CROSS_CHECKS, DEFINITIONS, IntUniform, LogUniform, Table, Uniform, around

GAMMA_ARGUMENT_MAX = 171.6243769563027  # the largest argument with a finite gamma value


lngamma = DEFINITIONS["LogGamma"]  # ln |Γ(x)| for real x


def gamma_sign(x):
    return mp.mpf(1) if mp.gamma(x) > 0 else mp.mpf(-1)


def is_integer(x):
    return x == math.floor(x)


class NearInteger:
    """-n + d: n an integer drawn from [lo, hi], |d| log-uniform on [dmin, dmax] with a random
    sign, the sum rounded to double. Samples the neighbourhoods of the poles."""

    def __init__(self, lo, hi, dmin, dmax):
        self.n = IntUniform(lo, hi)
        self.d = LogUniform(dmin, dmax, signed=True)

    def draw(self, rng):
        return -self.n.draw(rng) + self.d.draw(rng)


class OnGrid:
    """A uniform draw rounded to a multiple of 2^-bits, so that sums of two draws are exact."""

    def __init__(self, sampler, bits=24):
        self.sampler, self.scale = sampler, 2.0 ** bits

    def draw(self, rng):
        return round(self.sampler.draw(rng) * self.scale) / self.scale


class Negated:
    """-v for v drawn by the sampler."""

    def __init__(self, sampler):
        self.sampler = sampler

    def draw(self, rng):
        return -self.sampler.draw(rng)


class OneMinus:
    """1 - v for v drawn by the sampler, rounded to double: arguments close below 1."""

    def __init__(self, sampler):
        self.sampler = sampler

    def draw(self, rng):
        return 1.0 - self.sampler.draw(rng)


class ScaledTable(Table):
    """A table whose cases carry one more column after the arguments, scale(*args) as a double:
    the magnitude against which the error at those arguments is measured. func still sees the
    arguments alone."""

    def __init__(self, name, title, func, scale, samplers, n, **kw):
        super().__init__(name, title, lambda *a: func(*a[:-1]), samplers, n, **kw)
        self.scale = scale

    def cases(self):
        out = []
        for args in super().cases():
            with mpmath.workdps(self.dps):
                out.append(args + (float(abs(self.scale(*[mp.mpf(a) for a in args]))),))
        return out


def loggamma_terms(x):
    """max(1, |ln z| + |ln Γ(u)|): the two terms of LogGamma for x < 13, u = x + d in [2, 3)
    and z = Γ(x)/Γ(u)."""
    u = x + (2 - mp.floor(x))
    return max(1, abs(lngamma(x) - lngamma(u)) + abs(lngamma(u)))


def psi_terms(x):
    """The magnitudes of the terms that Psi adds, but at least 1: for x > 0, ψ(s) at the
    shifted s >= 10 and the shift sum w = ψ(s) - ψ(x); for x <= 0 the same for 1 - x, plus
    |π cot(πx)|."""
    def positive(v):
        s = v
        while s < 10:
            s += 1
        return abs(mp.digamma(s)) + abs(mp.digamma(s) - mp.digamma(v))
    if x > 0:
        return max(1, positive(x))
    return max(1, positive(1 - x) + abs(mp.pi * mp.cot(mp.pi * x)))


ndtri = DEFINITIONS["InvNormDist"]  # the x with Φ(x) = y


q_function = DEFINITIONS["Q"]


SQRT_1_2_DOUBLE = mp.mpf(float.fromhex("0x1.6a09e667f3bcdp-1"))  # the double nearest sqrt(1/2)


def q_kernel(x):
    """erfc(x s)/2 with s the double nearest √½, the factor Q scales its argument by: Q's
    extended kernel measured apart from that constant's error."""
    return mp.erfc(x * SQRT_1_2_DOUBLE) / 2


def erfc_kernel(a):
    """e^(-fl(a²)) erfc(a) e^(a²), fl(a²) being the double product Erfc forms: its rational
    forms and exponential measured apart from the rounding of a²."""
    a2 = mp.mpf(float(a) * float(a))
    return mp.exp(-a2) * (mp.erfc(a) * mp.exp(a * a))


def digits_for(a, b):
    """Working digits for Beta at (a, b): a + b exact, and 45 digits left after the log-gamma
    values cancel, which they do to about the ratio of the arguments."""
    big = max(abs(a), abs(b), 1)
    small = max(min(abs(a), abs(b)), 1e-300)
    return 45 + max(0, int(math.log10(big / small)))


def beta_true(a, b):
    """B(a, b) from the log-gamma difference at a precision scaled to the arguments (mpmath's
    beta loses the small result of huge arguments at a fixed precision), the sign from the
    gamma signs; 0 where a + b is zero or a negative integer. Cross-checked by beta_agrees."""
    with mpmath.workdps(digits_for(a, b)):
        a, b = mp.mpf(a), mp.mpf(b)
        s = a + b
        if s <= 0 and s == mp.floor(s):
            return mp.mpf(0)
        return CROSS_CHECKS["Beta"](a, b)


def beta_agrees(a, b):
    """beta_true against a second representation at a higher precision: Γ(small)/rf(large, small)
    where one positive argument dwarfs the other, mpmath's beta elsewhere. The cases where they
    part are dropped."""
    mine = beta_true(a, b)
    with mpmath.workdps(digits_for(a, b) + 20):
        x, y = mp.mpf(a), mp.mpf(b)
        if x > 0 and y > 0 and max(x, y) > 1e6 * max(min(x, y), 1):
            small, large = min(x, y), max(x, y)
            other = mp.gamma(small) / mp.rf(large, small)
        else:
            other = DEFINITIONS["Beta"](x, y)
        return mine != 0 and abs(other - mine) <= abs(mine) * mp.mpf(10) ** -28


def beta_scale(a, b):
    """max(|B|, |a dB/da|, |b dB/db|): the change of B that a one-ulp change of an argument makes,
    the scale of the error where B has zeros (a + b at the poles of Γ)."""
    v = beta_true(a, b)
    with mpmath.workdps(digits_for(a, b)):
        a, b = mp.mpf(a), mp.mpf(b)
        ps = mp.digamma(a + b)
        return max(abs(v), abs(a * v * (mp.digamma(a) - ps)), abs(b * v * (mp.digamma(b) - ps)))


def beta_normal(a, b):
    """Arguments off the poles whose beta value is a normal double, the references agreeing."""
    if is_integer(a) and a <= 0 or is_integer(b) and b <= 0:
        return False
    with mpmath.workdps(30):
        v = beta_true(a, b)
        if v == 0 or not -705 < mp.log(abs(v)) < 705:
            return False
    return beta_agrees(a, b)


def beta_extended(a, b):
    """Arguments beyond the direct quotient of gamma values: |a + b| >= 128 or |a| or |b| > 160."""
    return (abs(a + b) >= 128 or abs(a) > 160 or abs(b) > 160) and beta_normal(a, b)


class NearPoleSum:
    """(a, b) with a of either sign, |a| log-uniform on [1e-20, 1], and b = -n + d next to a
    pole of Γ, n in [0, 127], |d| log-uniform on [1e-13, 0.5], in either order: a + b lies next
    to a pole and rounds, the case where the quotient of gamma values would lose it."""

    def __init__(self):
        self.a = LogUniform(1e-20, 1, signed=True)
        self.b = NearInteger(0, 127, 1e-13, 0.5)

    def draw(self, rng):
        a, b = self.a.draw(rng), self.b.draw(rng)
        return (a, b) if rng.random() < 0.5 else (b, a)


class Pair:
    """The first or second value of a pair sampler's draw; the pair is drawn once per case."""

    def __init__(self, pairs, index):
        self.pairs, self.index = pairs, index

    def draw(self, rng):
        if self.index == 0:
            self.pairs.last = self.pairs.draw(rng)
        return self.pairs.last[self.index]


class SignedLogUniform(LogUniform):
    """LogUniform with a random sign."""

    def __init__(self, a, b):
        super().__init__(a, b, signed=True)


def beta_keep(a, b):
    """Arguments whose beta value is a finite, normal double."""
    if is_integer(a) and a <= 0 or is_integer(b) and b <= 0:
        return False
    with mpmath.workdps(30):
        v = DEFINITIONS["Beta"](a, b) if not (is_integer(a + b) and a + b <= 0) else 0
        return v != 0 and -705 < mp.log(abs(v)) < 705


NEAR_POLE_SUM = NearPoleSum()

TABLES = [
    # Gamma
    Table("gamma_reduced", "Gamma(x), x uniform on (0, 33]", DEFINITIONS["Gamma"], [Uniform(0, 33)], 1000,
          points=[p for x in [1e-09, 2.0, 3.0, 10.5, 33.0] for p in around(x)] + [1.0, 4.0, 0.5]),
    Table("gamma_tiny", "Gamma(x), |x| log-uniform on [1e-300, 1e-3], both signs", DEFINITIONS["Gamma"],
          [LogUniform(1e-300, 1e-3, signed=True)], 300,
          points=[p for x in [1e-09, -1e-09] for p in around(x)]),
    Table("gamma_stirling", "Gamma(x), x uniform on (33, 171.6243769563027]", DEFINITIONS["Gamma"],
          [Uniform(33, GAMMA_ARGUMENT_MAX)], 800,
          points=around(33.0)[3:] + around(143.01608) + around(GAMMA_ARGUMENT_MAX)[:3]),
    Table("gamma_negative", "Gamma(x), x uniform on [-33, 0), non-integers", DEFINITIONS["Gamma"],
          [Uniform(-33, 0)], 1000, keep=lambda x: not is_integer(x),
          points=[-0.5, -1.5, -2.5, -32.5, -33.0 + 2 ** -47]),
    Table("gamma_reflection", "Gamma(x), x uniform on [-170, -33), non-integers", DEFINITIONS["Gamma"],
          [Uniform(-170, -33)], 800, keep=lambda x: not is_integer(x),
          points=[-33.5, -34.5, -169.5, -170.0 + 2 ** -45, -33.0 - 2 ** -47]),
    Table("gamma_near_poles",
          "Gamma(x), x = -n + d, n in [0, 170], |d| log-uniform on [1e-15, 1e-3]",
          mp.gamma, [NearInteger(0, 170, 1e-15, 1e-3)], 1000, keep=lambda x: not is_integer(x),
          points=[-2 + 1e-9, -2 - 1e-9, -40 + 1e-9, -40 - 1e-9, -1 + 1e-12, -100 - 1e-6]),
    # LogGamma
    Table("loggamma_shift", "LogGamma(x) = ln|Gamma(x)|, x uniform on [2, 13)", lngamma,
          [Uniform(2, 13)], 800, points=around(2.0)[2:] + around(3.0) + around(13.0)[:2]),
    Table("loggamma_tiny", "LogGamma(x), x log-uniform on [1e-307, 0.5]", lngamma,
          [LogUniform(1e-307, 0.5)], 400, points=[2.2250738585072014e-308]),
    Table("loggamma_subnormal", "LogGamma(x), |x| log-uniform on [5e-324, 2.2250738585072014e-308] "
          "(the subnormals), both signs", lngamma,
          [LogUniform(5e-324, 2.2250738585072014e-308, signed=True)], 300,
          points=[5e-324, -5e-324, 1e-310, 2.0 ** -1024, 2.0 ** -1024 + 2.0 ** -1074, -1e-310]),
    ScaledTable("loggamma_near_zeros", "LogGamma(x), x uniform on [0.5, 2); second column: "
                "max(1, |ln z| + |ln Gamma(u)|), the terms added after the shift", lngamma,
                loggamma_terms, [Uniform(0.5, 2)], 600,
                points=around(1.0) + around(2.0)[:2] + [1.5]),
    Table("loggamma_stirling", "LogGamma(x), x log-uniform on [13, 1e10]", lngamma,
          [LogUniform(13, 1e10)], 1000, points=[p for x in (13.0, 1000.0, 1e8) for p in around(x)]),
    Table("loggamma_far", "LogGamma(x), x log-uniform on [1e10, 2.556348e+305]", lngamma,
          [LogUniform(1e10, 2.556348e+305)], 500, points=around(2.5e305) + [2.556348e+305]),
    ScaledTable("loggamma_negative", "LogGamma(x), x uniform on [-34, 0), non-integers; second "
                "column: max(1, |ln z| + |ln Gamma(u)|), the terms added after the shift", lngamma,
                loggamma_terms, [Uniform(-34, 0)], 1000, keep=lambda x: not is_integer(x),
                points=[-0.5, -1.5, -2.5, -34.0 + 2 ** -47, -2 + 1e-9, -2 - 1e-9]),
    Table("loggamma_reflection", "LogGamma(x), -x log-uniform on (34, 1e15], non-integers", lngamma,
          [Negated(LogUniform(34, 1e15))], 800, keep=lambda x: not is_integer(x),
          points=[-34.5, -34.0 - 2 ** -47, -100.5, -40 + 1e-9, -1e15 - 0.5]),
    Table("loggamma_sign", "sign of Gamma(x) (+1 or -1) for non-integer x uniform on [-200, 50]",
          gamma_sign, [Uniform(-200, 50)], 1500, keep=lambda x: not is_integer(x),
          points=[-0.5, -1.5, -2.5, -33.5, -34.5, -35.5, -2 + 1e-9, -2 - 1e-9, -1e10 - 0.5,
                  -1e10 - 1.5]),
    # Beta. On a grid of 2^-24 the sum a + b is exact, so that its rounding (amplified by the
    # condition number (a + b) psi(a + b) of Gamma(a + b)) does not mask the routine's own error.
    Table("beta_direct", "Beta(a, b), a, b on a 2^-24 grid uniform on (0, 85]", DEFINITIONS["Beta"],
          [OnGrid(Uniform(0, 85)), OnGrid(Uniform(0, 85))], 800, keep=beta_keep,
          points=[(1, 1), (2, 3), (0.5, 0.5), (2 ** -10, 170), (85, 86.5)]),
    Table("beta_negative", "Beta(a, b), a, b on a 2^-24 grid uniform on [-40, 40], non-integers",
          DEFINITIONS["Beta"], [OnGrid(Uniform(-40, 40)), OnGrid(Uniform(-40, 40))], 800, keep=beta_keep,
          points=[(-0.5, 3), (-2.5, -1.25), (10.25, -30.75)]),
    Table("beta_wide", "Beta(a, b), a, b uniform on (0, 85] (a + b rounded)", DEFINITIONS["Beta"],
          [Uniform(0, 85), Uniform(0, 85)], 400, keep=beta_keep),
    # Beyond the direct quotient, in extended precision: positive arguments, one argument up to
    # 1e300, and negative ones (measured against beta_scale, since B has zeros there).
    Table("beta_extended", "Beta(a, b), a, b log-uniform on [1e-3, 1e3] with a + b >= 128",
          beta_true, [LogUniform(1e-3, 1e3), LogUniform(1e-3, 1e3)], 800, keep=beta_extended,
          points=[(128.0, 2 ** -20), (64.0, 64.0), (1e3, 1e3), (170.0, 1.5), (85.0, 86.5)]),
    Table("beta_huge", "Beta(a, b), one argument log-uniform on [1e3, 1e300], the other on "
          "[1e-3, 1e3], normal results", beta_true,
          [LogUniform(1e3, 1e300), LogUniform(1e-3, 1e3)], 600, keep=beta_normal,
          points=[(1e20, 2.0), (1e16, 1.0), (1e300, 0.5), (0.5, 1e300), (1e10, 10.5),
                  (2.0 ** 60, 1e-3)]),
    ScaledTable("beta_near_poles", "Beta(a, b) with a + b < 0 next to a pole of Gamma and one "
                "argument tiny (|a| log-uniform on [1e-20, 1], b = -n + d, |d| on [1e-13, 0.5]); "
                "third column: max(|B|, |a dB/da|, |b dB/db|)", beta_true, beta_scale,
                [Pair(NEAR_POLE_SUM, 0), Pair(NEAR_POLE_SUM, 1)], 600,
                keep=lambda a, b: a + b < 0 and abs(a + b) < 128 and beta_normal(a, b),
                points=[(-18.000000150615936, 1.121165159290766e-15),
                        (-3.6588780921270097e-17, -8.000000011926991),
                        (5.4486432525058186e-15, -69.99999932318012),
                        (-17.99999999999918, 2.048195835864049e-15)]),
    ScaledTable("beta_negative_far", "Beta(a, b) beyond the direct quotient, a and b of either "
                "sign with magnitudes log-uniform on [1e-3, 1e4], non-integers; third column: "
                "max(|B|, |a dB/da|, |b dB/db|)", beta_true, beta_scale,
                [SignedLogUniform(1e-3, 1e4), SignedLogUniform(1e-3, 1e4)], 800,
                keep=lambda a, b: (a < 0 or b < 0) and beta_extended(a, b),
                points=[(1444.284631996444, -1494.3379380537242), (-85.75, -85.5),
                        (1000.0, -0.5), (-0.5, 1000.0), (200.25, -199.75), (-100.25, -80.5),
                        (2.599724398047396e-10, -379998154758.7048), (-1.5e-300, -150.25)]),
    # Psi
    Table("psi_series", "Psi(x), x log-uniform on [10, 1e6]", DEFINITIONS["Psi"],
          [LogUniform(10, 1e6)], 800, points=around(10.0)[2:] + [11.0, 10.5]),
    Table("psi_far", "Psi(x), x log-uniform on [1e6, 1e300]", DEFINITIONS["Psi"],
          [LogUniform(1e6, 1e300)], 300, points=around(1e17) + [2e17]),
    Table("psi_tiny", "Psi(x), x log-uniform on [1e-300, 0.01]", DEFINITIONS["Psi"],
          [LogUniform(1e-300, 0.01)], 300),
    ScaledTable("psi_shift", "Psi(x), x uniform on (0, 10); second column: the sum of the "
                "magnitudes of the terms combined, at least 1", DEFINITIONS["Psi"], psi_terms,
                [Uniform(0, 10)], 1200,
                points=[float(n) for n in range(1, 11)] + [0.5, 9.5, 1.4616321449683622]),
    ScaledTable("psi_negative", "Psi(x), x uniform on [-40, 0), non-integers; second column: the "
                "sum of the magnitudes of the terms combined, at least 1", DEFINITIONS["Psi"], psi_terms,
                [Uniform(-40, 0)], 1000, keep=lambda x: not is_integer(x),
                points=[-0.5, -1.5, -2.5, -1e-9, -3 + 1e-9, -3 - 1e-9]),
    ScaledTable("psi_negative_far", "Psi(x), -x log-uniform on [40, 1e15], non-integers; second "
                "column: the sum of the magnitudes of the terms combined, at least 1", DEFINITIONS["Psi"],
                psi_terms, [Negated(LogUniform(40, 1e15))], 400, keep=lambda x: not is_integer(x)),
    # Error functions
    Table("erf_central", "Erf(x), x uniform on [-1, 1]", DEFINITIONS["Erf"], [Uniform(-1, 1)], 800,
          points=around(1.0) + around(-1.0) + [0.0, 1e-300, -1e-300, 5e-324]),
    Table("erf_wide", "Erf(x), x uniform on [-27, 27]", DEFINITIONS["Erf"], [Uniform(-27, 27)], 800,
          points=around(8.0) + around(6.0) + [27.0, -27.0]),
    Table("erfc_central", "Erfc(x), x uniform on [-27, 1)", DEFINITIONS["Erfc"], [Uniform(-27, 1)], 800,
          points=around(-1.0) + around(1.0)[:2] + [0.0, -8.0, -27.0]),
    Table("erfc_rational", "Erfc(x), x uniform on [1, 8)", DEFINITIONS["Erfc"], [Uniform(1, 8)], 800,
          points=around(1.0)[2:] + around(8.0)[:2] + [3.0]),
    Table("erfc_tail", "Erfc(x), x uniform on [8, 26.64], results down into the subnormals",
          mp.erfc, [Uniform(8, 26.64)], 800, points=around(8.0)[2:] + [26.5, 26.6, 26.64]),
    Table("erfc_kernel", "Erfc(x) with the rounding of x^2 reproduced: e^(-fl(x^2)) erfc(x) "
          "e^(x^2), x uniform on [1, 22.62], below the exact split of x^2", erfc_kernel,
          [Uniform(1, 22.62)], 800, points=around(8.0)),
    Table("erfc_far", "Erfc(x), x uniform on [22.63, 26.64] (x^2 from 512, split exactly), "
          "results down into the subnormals", DEFINITIONS["Erfc"], [Uniform(22.63, 26.64)], 600,
          points=[math.sqrt(512), math.nextafter(math.sqrt(512), 30), 26.5, 26.6, 26.64]),
    Table("normdist_central", "NormDist(x), x uniform on [-3, 3]", DEFINITIONS["NormDist"], [Uniform(-3, 3)], 800,
          points=around(1.0) + around(-1.0) + [0.0]),
    Table("normdist_lower", "NormDist(x), x uniform on (-16, -3]", DEFINITIONS["NormDist"],
          [Uniform(-16, -3)], 800, keep=lambda x: x > -16, points=[-16 + 2 ** -48, -3.0]),
    Table("normdist_far", "NormDist(x), x uniform on [-37.67, -16] (x^2/2 split exactly), "
          "results down into the subnormals", DEFINITIONS["NormDist"], [Uniform(-37.67, -16)], 800,
          points=[-16.0, -20.0, -37.5, -37.6, -37.67]),
    Table("normdist_upper", "NormDist(x), x uniform on [3, 40]", DEFINITIONS["NormDist"], [Uniform(3, 40)], 300,
          points=[8.0, 40.0]),
    Table("invnormdist_lower", "InvNormDist(y), y log-uniform on [1e-300, 0.5]", ndtri,
          [LogUniform(1e-300, 0.5)], 1000, dps=60,
          points=around(0.1353352832366127) + around(1.2664165549094176e-14) + [1e-300, 0.025]),
    Table("invnormdist_central", "InvNormDist(y), y uniform on (0, 1)", ndtri, [Uniform(0, 1)],
          800, dps=60, points=around(0.8646647167633873) + [0.5, 0.975]),
    Table("invnormdist_upper", "InvNormDist(y), y = 1 - v, v log-uniform on [1e-16, 0.5]", ndtri,
          [OneMinus(LogUniform(1e-16, 0.5))], 600, dps=60, points=[1 - 2 ** -53, 1 - 2 ** -52]),
    Table("q_central", "Q(x) = erfc(x/sqrt(2))/2, x uniform on [-3, 3]", q_function,
          [Uniform(-3, 3)], 800, points=around(1.4142135623730951) + [0.0, 1.0, 1.5]),
    Table("q_wide", "Q(x) = erfc(x/sqrt(2))/2, x uniform on [-40, 40], results down into the "
          "subnormals", q_function, [Uniform(-40, 40)], 1500,
          points=around(11.313708498984761) + [37.5, 38.0, 38.4, 38.5, 40.0, -40.0]),
    Table("q_kernel", "erfc(x s)/2, s = 0x1.6a09e667f3bcdp-1 the double sqrt(1/2) that Q "
          "scales by below 26, x uniform on [-3, 26)", q_kernel, [Uniform(-3, 26)], 1000,
          keep=lambda x: x < 26,
          points=around(11.313708498984761) + around(1.4142135623730951) + [26 - 2 ** -48]),
    Table("q_far", "Q(x) = erfc(x/sqrt(2))/2, x uniform on [26, 38.5] (the extended sqrt(1/2)), "
          "results down into the subnormals", q_function, [Uniform(26, 38.5)], 600,
          points=[26.0, 37.5, 38.0, 38.4, 38.5]),
]
