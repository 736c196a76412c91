"""Reference tables of the gamma and probability functions: Gamma, LogGamma and the sign of
gamma, Beta, Psi, Erf, Erfc, NormDist, InvNormDist and Q.

Where a result is formed as a sum of terms that cancel (LogGamma after its shift into [2, 3),
Psi after its shift or reflection), the table carries a second column, the sum of the terms'
magnitudes but at least 1, against which the tests measure the error; elsewhere errors are
relative. (The floor 1 makes the error absolute where the terms are small: near x = 1, where
ln |Gamma| has a zero and its condition number 1/(x - 1) makes relative accuracy meaningless.)
Beta's logarithmic path carries such a column too, |B| times the sum of the logarithms'
magnitudes. The kernel tables (erfc_kernel, q_kernel) reproduce a rounding that the routine
makes on purpose (of x^2 in Erfc, of the constant sqrt(1/2) in Q), so that what they measure is
the rational forms and the exponential alone.
"""
import math
import statistics

import mpmath
from mpmath import mp

from reflib import IntUniform, LogUniform, Table, Uniform, around

GAMMA_ARGUMENT_MAX = 171.6243769563027  # the largest argument with a finite gamma value


def lngamma(x):
    """ln |Γ(x)| for real x."""
    return mp.re(mp.loggamma(x))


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


def ndtri(y):
    """The x with Φ(x) = y, solved on the logarithm of the nearer tail."""
    if y == mp.mpf(1) / 2:
        return mp.mpf(0)
    lower = y < mp.mpf(1) / 2
    tail = y if lower else 1 - y
    start = statistics.NormalDist().inv_cdf(float(tail))
    x = mp.findroot(lambda t: mp.log(mp.ncdf(t)) - mp.log(tail), mp.mpf(start))
    return x if lower else -x


def q_function(x):
    return mp.erfc(x / mp.sqrt(2)) / 2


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


def beta_keep(a, b):
    """Arguments whose beta value is a finite, normal double."""
    if is_integer(a) and a <= 0 or is_integer(b) and b <= 0:
        return False
    with mpmath.workdps(30):
        v = mp.beta(a, b) if not (is_integer(a + b) and a + b <= 0) else 0
        return v != 0 and -705 < mp.log(abs(v)) < 705


def beta_log_terms(a, b):
    """|B| (|ln|Γ(a)|| + |ln|Γ(b)|| + |ln|Γ(a + b)||): an error of one unit in the logarithms'
    magnitude, carried through the exponential."""
    return abs(mp.beta(a, b)) * (abs(lngamma(a)) + abs(lngamma(b)) + abs(lngamma(a + b)))


def beta_log_keep(a, b):
    """The logarithmic path, with a normal beta value and a finite third column."""
    if not (abs(a + b) > GAMMA_ARGUMENT_MAX and beta_keep(a, b)):
        return False
    with mpmath.workdps(30):
        return beta_log_terms(a, b) < 1e300


TABLES = [
    # Gamma
    Table("gamma_reduced", "Gamma(x), x uniform on (0, 33]", mp.gamma, [Uniform(0, 33)], 1000,
          points=[p for x in [1e-09, 2.0, 3.0, 10.5, 33.0] for p in around(x)] + [1.0, 4.0, 0.5]),
    Table("gamma_tiny", "Gamma(x), |x| log-uniform on [1e-300, 1e-3], both signs", mp.gamma,
          [LogUniform(1e-300, 1e-3, signed=True)], 300,
          points=[p for x in [1e-09, -1e-09] for p in around(x)]),
    Table("gamma_stirling", "Gamma(x), x uniform on (33, 171.6243769563027]", mp.gamma,
          [Uniform(33, GAMMA_ARGUMENT_MAX)], 800,
          points=around(33.0)[3:] + around(143.01608) + around(GAMMA_ARGUMENT_MAX)[:3]),
    Table("gamma_negative", "Gamma(x), x uniform on [-33, 0), non-integers", mp.gamma,
          [Uniform(-33, 0)], 1000, keep=lambda x: not is_integer(x),
          points=[-0.5, -1.5, -2.5, -32.5, -33.0 + 2 ** -47]),
    Table("gamma_reflection", "Gamma(x), x uniform on [-170, -33), non-integers", mp.gamma,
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
    Table("beta_direct", "Beta(a, b), a, b on a 2^-24 grid uniform on (0, 85]", mp.beta,
          [OnGrid(Uniform(0, 85)), OnGrid(Uniform(0, 85))], 800, keep=beta_keep,
          points=[(1, 1), (2, 3), (0.5, 0.5), (2 ** -10, 170), (85, 86.5)]),
    Table("beta_negative", "Beta(a, b), a, b on a 2^-24 grid uniform on [-40, 40], non-integers",
          mp.beta, [OnGrid(Uniform(-40, 40)), OnGrid(Uniform(-40, 40))], 800, keep=beta_keep,
          points=[(-0.5, 3), (-2.5, -1.25), (10.25, -30.75)]),
    Table("beta_wide", "Beta(a, b), a, b uniform on (0, 85] (a + b rounded)", mp.beta,
          [Uniform(0, 85), Uniform(0, 85)], 400, keep=beta_keep),
    # On the logarithmic path the exponential turns the absolute error of the logarithms into
    # the relative error of the result: the third column is |B| times the sum of their magnitudes.
    ScaledTable("beta_log", "Beta(a, b), |a + b| > 171.6243769563027: a, b on a 2^-24 grid, a "
                "log-uniform on [1, 1e5] (either sign), b uniform on [-200, 200]; third column: "
                "|B| (|ln|Gamma(a)|| + |ln|Gamma(b)|| + |ln|Gamma(a + b)||)", mp.beta,
                beta_log_terms,
                [OnGrid(LogUniform(1, 1e5, signed=True)), OnGrid(Uniform(-200, 200))], 800,
                keep=beta_log_keep,
                points=[(100, 100), (200, -0.5), (1000, -0.5), (-100.25, -80.5), (171.0, 0.75)]),
    # Psi
    Table("psi_series", "Psi(x), x log-uniform on [10, 1e6]", mp.digamma,
          [LogUniform(10, 1e6)], 800, points=around(10.0)[2:] + [11.0, 10.5]),
    Table("psi_far", "Psi(x), x log-uniform on [1e6, 1e300]", mp.digamma,
          [LogUniform(1e6, 1e300)], 300, points=around(1e17) + [2e17]),
    Table("psi_tiny", "Psi(x), x log-uniform on [1e-300, 0.01]", mp.digamma,
          [LogUniform(1e-300, 0.01)], 300),
    ScaledTable("psi_shift", "Psi(x), x uniform on (0, 10); second column: the sum of the "
                "magnitudes of the terms combined, at least 1", mp.digamma, psi_terms,
                [Uniform(0, 10)], 1200,
                points=[float(n) for n in range(1, 11)] + [0.5, 9.5, 1.4616321449683622]),
    ScaledTable("psi_negative", "Psi(x), x uniform on [-40, 0), non-integers; second column: the "
                "sum of the magnitudes of the terms combined, at least 1", mp.digamma, psi_terms,
                [Uniform(-40, 0)], 1000, keep=lambda x: not is_integer(x),
                points=[-0.5, -1.5, -2.5, -1e-9, -3 + 1e-9, -3 - 1e-9]),
    ScaledTable("psi_negative_far", "Psi(x), -x log-uniform on [40, 1e15], non-integers; second "
                "column: the sum of the magnitudes of the terms combined, at least 1", mp.digamma,
                psi_terms, [Negated(LogUniform(40, 1e15))], 400, keep=lambda x: not is_integer(x)),
    # Error functions
    Table("erf_central", "Erf(x), x uniform on [-1, 1]", mp.erf, [Uniform(-1, 1)], 800,
          points=around(1.0) + around(-1.0) + [0.0, 1e-300, -1e-300, 5e-324]),
    Table("erf_wide", "Erf(x), x uniform on [-27, 27]", mp.erf, [Uniform(-27, 27)], 800,
          points=around(8.0) + around(6.0) + [27.0, -27.0]),
    Table("erfc_central", "Erfc(x), x uniform on [-27, 1)", mp.erfc, [Uniform(-27, 1)], 800,
          points=around(-1.0) + around(1.0)[:2] + [0.0, -8.0, -27.0]),
    Table("erfc_rational", "Erfc(x), x uniform on [1, 8)", mp.erfc, [Uniform(1, 8)], 800,
          points=around(1.0)[2:] + around(8.0)[:2] + [3.0]),
    Table("erfc_tail", "Erfc(x), x uniform on [8, 26.64], results down into the subnormals",
          mp.erfc, [Uniform(8, 26.64)], 800, points=around(8.0)[2:] + [26.5, 26.6, 26.64]),
    Table("erfc_kernel", "Erfc(x) with the rounding of x^2 reproduced: e^(-fl(x^2)) erfc(x) "
          "e^(x^2), x uniform on [1, 26.64]", erfc_kernel, [Uniform(1, 26.64)], 800,
          points=around(8.0)),
    Table("normdist_central", "NormDist(x), x uniform on [-3, 3]", mp.ncdf, [Uniform(-3, 3)], 800,
          points=around(1.0) + around(-1.0) + [0.0]),
    Table("normdist_lower", "NormDist(x), x uniform on [-37.67, -3]", mp.ncdf,
          [Uniform(-37.67, -3)], 800, points=[-37.5, -37.6, -37.67]),
    Table("normdist_upper", "NormDist(x), x uniform on [3, 40]", mp.ncdf, [Uniform(3, 40)], 300,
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
          "scales by, x uniform on [-3, 38.5]", q_kernel, [Uniform(-3, 38.5)], 1000,
          points=around(11.313708498984761) + around(1.4142135623730951)),
]
