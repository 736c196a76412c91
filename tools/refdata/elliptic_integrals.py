"""Reference tables of the elliptic integrals and of the sine and cosine integrals."""
import math

import mpmath
from mpmath import mp

from reflib import DEFINITIONS, LogUniform, Table, Uniform, around

MACH_EPS = 2.0 ** -53
PI_2 = math.pi / 2  # the double nearest pi/2, the constant of the amplitude reduction
ATAN_10 = math.atan(10.0)  # tan(phi) = 10: the switch to the complementary amplitude


class OneMinus:
    """Doubles nearest 1 - d for d from the given sampler: parameters m close to 1."""

    def __init__(self, sampler):
        self.sampler = sampler

    def draw(self, rng):
        return 1.0 - self.sampler.draw(rng)


# K(1 - m1) and E(1 - m1) from the arithmetic-geometric mean of 1 and sqrt(m1), which never forms
# 1 - m1; Ci and Chi of |x| (the real part on the negative side).
ellpk = DEFINITIONS["Ellpk"]
ellpe = DEFINITIONS["Ellpe"]
ci = DEFINITIONS["Ci"]
chi = DEFINITIONS["Chi"]


def below(x, count=2):
    """x and the count doubles below it."""
    return [v for v in around(x, count) if v <= x]


# Zeros of Ci on (0, 1e3] near which tables sample: the first ones and a few far ones.
def _ci_zeros():
    with mpmath.workdps(30):
        zeros = [float(mp.findroot(mp.ci, x0)) for x0 in (0.6, 3.4, 6.4, 9.5, 12.7, 15.8)]
        zeros += [float(mp.findroot(mp.ci, k * mp.pi)) for k in (34, 162, 316)]
    return zeros


class Negated:
    """-x for x from the given sampler: parameters m < 0."""

    def __init__(self, sampler):
        self.sampler = sampler

    def draw(self, rng):
        return -self.sampler.draw(rng)


class RealRangeAbove:
    """Pairs (phi, m) with m = 1 + d, d from the given sampler, and phi within the real range
    |phi| <= asin(1/sqrt(m)): uniform over it, or, with edge set, at asin(1/sqrt(m)) (1 - e) for
    e log-uniform on [1e-17, 0.1] (the branch point). phi is drawn first (the tables' argument
    order) and m handed to the parameter's sampler, `parameter`."""

    def __init__(self, sampler, edge=False):
        self.sampler, self.edge, self.m = sampler, edge, None
        self.e = LogUniform(1e-17, 0.1)
        outer = self

        class Parameter:
            def draw(self, rng):
                return outer.m

        self.parameter = Parameter()

    def draw(self, rng):
        while True:
            m = 1.0 + self.sampler.draw(rng)
            if m > 1:
                break
        with mpmath.workdps(40):
            edge = mp.asin(1 / mp.sqrt(m))
            phi = float(edge * (1 - mp.mpf(self.e.draw(rng)))) if self.edge else float(edge * (2 * mp.mpf(rng.random()) - 1))
        if self.edge and rng.random() < 0.5:
            phi = -phi
        self.m = m
        return phi


def real_above(phi, m):
    """m sin^2 phi <= 1: the integral is real."""
    with mpmath.workdps(60):
        return m * mp.sin(phi) ** 2 <= 1


def nearest_below_edge(ms):
    """For each m, the largest doubles phi with m sin^2 phi <= 1 and their negatives."""
    points = []
    for m in ms:
        with mpmath.workdps(60):
            phi = float(mp.asin(1 / mp.sqrt(m)))
        while not real_above(phi, m):
            phi = math.nextafter(phi, 0)
        for v in (phi, math.nextafter(phi, 0), math.nextafter(math.nextafter(phi, 0), 0)):
            points += [(v, m), (-v, m)]
    return points


def above_one(name, what, func, edge, n, dps, points):
    """A table of func(phi, m) for m = 1 + d, d log-uniform on [1e-16, 1e6 - 1], phi drawn by
    RealRangeAbove (uniform over the real range, or at its edge)."""
    where = ("phi = +-asin(1/sqrt(m)) (1 - e), e log-uniform on [1e-17, 0.1], and the largest doubles within the "
             "real range" if edge else "phi uniform on [-asin(1/sqrt(m)), asin(1/sqrt(m))]")
    sampler = RealRangeAbove(LogUniform(1e-16, 1e6 - 1), edge=edge)
    return Table(name, "%s, m = 1 + d with d log-uniform on [1e-16, 1e6 - 1], %s" % (what, where), func,
                 [sampler, sampler.parameter], n, dps=dps, keep=real_above, points=points)


CI_ZEROS = _ci_zeros()
CHI_ZERO = float(mp.findroot(mp.chi, 0.52))

TABLES = [
    # Complete integrals, in the complementary parameter m1 = 1 - m.
    Table("ellpk_uniform", "Ellpk(m1) = K(1 - m1), m1 uniform on (0, 1]", ellpk, [Uniform(0, 1)], 1000,
          keep=lambda m1: m1 > 0, points=below(1.0) + around(0.5)),
    Table("ellpk_log", "Ellpk(m1) = K(1 - m1), m1 log-uniform on [1e-15, 1]", ellpk,
          [LogUniform(1e-15, 1)], 1000, points=around(MACH_EPS, 3)),
    Table("ellpk_tiny", "Ellpk(m1) = K(1 - m1), m1 log-uniform on [2^-1074, 2^-53] (the logarithmic limit)",
          ellpk, [LogUniform(5e-324, MACH_EPS)], 400, points=[5e-324, 1e-310, 2.2250738585072014e-308, 1e-20]),
    Table("ellpe_uniform", "Ellpe(m1) = E(1 - m1), m1 uniform on [0, 1]", ellpe, [Uniform(0, 1)], 1000,
          points=below(1.0) + around(0.5)),
    Table("ellpe_log", "Ellpe(m1) = E(1 - m1), m1 log-uniform on [2^-1074, 1]", ellpe,
          [LogUniform(5e-324, 1)], 1000, points=around(MACH_EPS) + [5e-324, 1e-310]),
    # Incomplete integrals F(phi | m) and E(phi | m).
    Table("ellik_principal", "Ellik(phi, m) = F(phi | m), phi uniform on [-pi/2, pi/2], m uniform on [0, 1)",
          mp.ellipf, [Uniform(-PI_2, PI_2), Uniform(0, 1)], 1500, keep=lambda phi, m: m < 1),
    Table("ellik_wide", "Ellik(phi, m) = F(phi | m), phi uniform on [-10, 10], m uniform on [0, 1)",
          mp.ellipf, [Uniform(-10, 10), Uniform(0, 1)], 1500, keep=lambda phi, m: m < 1,
          points=[(p, m) for m in (0.1, 0.5, 0.9) for k in (-6, -4, -2, 2, 4, 6) for p in around(k * PI_2, 1)]
          + [(p, m) for m in (0.1, 0.5, 0.9, 0.999) for p in around(ATAN_10, 1) + around(-ATAN_10, 1)]
          + [(1.5, 0.5), (1.0, 0.5)]),
    Table("ellik_small_m", "Ellik(phi, m) = F(phi | m), phi uniform on [-10, 10], m log-uniform on [1e-20, 1e-2]",
          mp.ellipf, [Uniform(-10, 10), LogUniform(1e-20, 1e-2)], 500, points=[(1.0, 5e-324), (-2.0, 1e-310)]),
    Table("ellik_near_one", "Ellik(phi, m) = F(phi | m), phi uniform on [-pi/2, pi/2], 1 - m log-uniform on [1e-16, 1e-2]",
          mp.ellipf, [Uniform(-PI_2, PI_2), OneMinus(LogUniform(1e-16, 1e-2))], 800),
    Table("ellik_near_one_wide", "Ellik(phi, m) = F(phi | m), phi uniform on [-10, 10], 1 - m log-uniform on [1e-16, 1e-2]",
          mp.ellipf, [Uniform(-10, 10), OneMinus(LogUniform(1e-16, 1e-2))], 800),
    Table("ellik_m1", "Ellik(phi, 1) = ln tan(pi/4 + phi/2), phi uniform on (-pi/2, pi/2)",
          DEFINITIONS["Ellik"], [Uniform(-PI_2, PI_2), Uniform(1, 1)], 300,
          keep=lambda phi, m: abs(phi) < PI_2, points=[(0.5, 1.0), (1.5707963267948963, 1.0)]),
    Table("ellie_principal", "Ellie(phi, m) = E(phi | m), phi uniform on [-pi/2, pi/2], m uniform on [0, 1]",
          mp.ellipe, [Uniform(-PI_2, PI_2), Uniform(0, 1)], 1500),
    Table("ellie_wide", "Ellie(phi, m) = E(phi | m), phi uniform on [-10, 10], m uniform on [0, 1]",
          mp.ellipe, [Uniform(-10, 10), Uniform(0, 1)], 1500,
          points=[(p, m) for m in (0.1, 0.5, 0.9) for k in (-6, -4, -2, 2, 4, 6) for p in around(k * PI_2, 1)]
          + [(p, m) for m in (0.1, 0.5, 0.9, 0.999) for p in around(ATAN_10, 1) + around(-ATAN_10, 1)]
          + [(1.5, 0.5), (1.0, 0.5)]),
    Table("ellie_small_m", "Ellie(phi, m) = E(phi | m), phi uniform on [-10, 10], m log-uniform on [1e-20, 1e-2]",
          mp.ellipe, [Uniform(-10, 10), LogUniform(1e-20, 1e-2)], 500, points=[(1.0, 5e-324), (-2.0, 1e-310)]),
    Table("ellie_near_one", "Ellie(phi, m) = E(phi | m), phi uniform on [-10, 10], 1 - m log-uniform on [1e-16, 1e-2]",
          mp.ellipe, [Uniform(-10, 10), OneMinus(LogUniform(1e-16, 1e-2))], 800),
    Table("ellie_m1", "Ellie(phi, 1), phi uniform on [-10, 10]",
          mp.ellipe, [Uniform(-10, 10), Uniform(1, 1)], 300, points=[(1.0, 1.0), (1 + math.pi, 1.0)]),
    # Parameters outside [0, 1]: m < 0 (with the half periods of the amplitude) and m > 1 within
    # the real range |phi| <= asin(1/sqrt(m)), with the branch point.
    Table("ellik_negative", "Ellik(phi, m) = F(phi | m), phi uniform on [-pi/2, pi/2], -m log-uniform on [1e-20, 1e6]",
          mp.ellipf, [Uniform(-PI_2, PI_2), Negated(LogUniform(1e-20, 1e6))], 1500, dps=60,
          points=[(1.0, -1.0), (PI_2, -1e6), (-PI_2, -1e6), (1e-300, -1e6), (0.5, -5e-324)]),
    Table("ellik_negative_wide", "Ellik(phi, m) = F(phi | m), phi uniform on [-10, 10], -m log-uniform on [1e-3, 1e6]",
          mp.ellipf, [Uniform(-10, 10), Negated(LogUniform(1e-3, 1e6))], 1000, dps=60,
          points=[(p, -m) for m in (0.5, 1e3, 1e6) for k in (-4, -2, 2, 4) for p in around(k * PI_2, 1)]),
    Table("ellik_negative_far", "Ellik(phi, m) = F(phi | m), |phi| log-uniform on [10, 3e9], -m log-uniform on [1e-3, 1e6]",
          mp.ellipf, [LogUniform(10, 3e9, signed=True), Negated(LogUniform(1e-3, 1e6))], 800, dps=70,
          points=[(3.3e9, -1.0), (-3.3e9, -1e6), (1e9, -1e6)]),
    Table("ellik_negative_huge", "Ellik(phi, m) = F(phi | m), phi uniform on [-pi/2, pi/2], -m log-uniform on [1e6, 1e300]",
          mp.ellipf, [Uniform(-PI_2, PI_2), Negated(LogUniform(1e6, 1e300))], 500, dps=60,
          points=[(1.0, -1.7976931348623157e308), (PI_2, -1e300)]),
    above_one("ellik_above_one", "Ellik(phi, m) = F(phi | m)", mp.ellipf, False, 1500, 60,
              [(0.5, 2.0), (-0.5, 2.0), (1e-300, 1e6), (0.1, 1.0000000000000002)]),
    above_one("ellik_above_one_edge", "Ellik(phi, m) = F(phi | m)", mp.ellipf, True, 1000, 80, nearest_below_edge([1.0000000000000002, 1.000001, 1.5, 2.0, 3.0, 10.0, 12345.678, 1e6])),
    Table("ellie_negative", "Ellie(phi, m) = E(phi | m), phi uniform on [-pi/2, pi/2], -m log-uniform on [1e-20, 1e6]",
          mp.ellipe, [Uniform(-PI_2, PI_2), Negated(LogUniform(1e-20, 1e6))], 1500, dps=60,
          points=[(1.0, -1.0), (PI_2, -1e6), (-PI_2, -1e6), (1e-300, -1e6), (0.5, -5e-324)]),
    Table("ellie_negative_wide", "Ellie(phi, m) = E(phi | m), phi uniform on [-10, 10], -m log-uniform on [1e-3, 1e6]",
          mp.ellipe, [Uniform(-10, 10), Negated(LogUniform(1e-3, 1e6))], 1000, dps=60,
          points=[(p, -m) for m in (0.5, 1e3, 1e6) for k in (-4, -2, 2, 4) for p in around(k * PI_2, 1)]),
    Table("ellie_negative_far", "Ellie(phi, m) = E(phi | m), |phi| log-uniform on [10, 3e9], -m log-uniform on [1e-3, 1e6]",
          mp.ellipe, [LogUniform(10, 3e9, signed=True), Negated(LogUniform(1e-3, 1e6))], 800, dps=70,
          points=[(3.3e9, -1.0), (-3.3e9, -1e6), (1e9, -1e6)]),
    Table("ellie_negative_huge", "Ellie(phi, m) = E(phi | m), phi uniform on [-pi/2, pi/2], -m log-uniform on [1e6, 1e300]",
          mp.ellipe, [Uniform(-PI_2, PI_2), Negated(LogUniform(1e6, 1e300))], 500, dps=60,
          points=[(1.0, -1.7976931348623157e308), (PI_2, -1e300)]),
    above_one("ellie_above_one", "Ellie(phi, m) = E(phi | m)", mp.ellipe, False, 1500, 60,
              [(0.5, 2.0), (-0.5, 2.0), (1e-300, 1e6), (0.1, 1.0000000000000002)]),
    above_one("ellie_above_one_edge", "Ellie(phi, m) = E(phi | m)", mp.ellipe, True, 1000, 80, nearest_below_edge([1.0000000000000002, 1.000001, 1.5, 2.0, 3.0, 10.0, 12345.678, 1e6])),
    # Sine and cosine integrals.
    Table("si_small", "Si(x), x uniform on [-4, 4]", DEFINITIONS["Si"], [Uniform(-4, 4)], 1000, points=around(4.0) + around(-4.0)),
    Table("si_tiny", "Si(x), |x| log-uniform on [1e-300, 1]", DEFINITIONS["Si"], [LogUniform(1e-300, 1, signed=True)], 500,
          points=[5e-324, -5e-324, 1e-310]),
    Table("si_large", "Si(x), |x| log-uniform on [4, 1e3]", DEFINITIONS["Si"], [LogUniform(4, 1e3, signed=True)], 1500,
          points=around(8.0) + around(-8.0) + [1e3, -1e3]),
    Table("ci_tiny", "Ci(|x|), |x| log-uniform on [1e-300, 0.3]", ci, [LogUniform(1e-300, 0.3, signed=True)], 600,
          points=[5e-324, -5e-324, 1e-310]),
    Table("ci_small", "Ci(|x|), x uniform on [-4, 4] with |x| >= 0.3", ci, [Uniform(-4, 4)], 1000,
          keep=lambda x: abs(x) >= 0.3, points=around(4.0)),
    Table("ci_large", "Ci(|x|), |x| log-uniform on [4, 1e3]", ci, [LogUniform(4, 1e3, signed=True)], 1500,
          points=around(8.0) + [1e3, -1e3]),
    Table("ci_zeros", "Ci(x) near its zeros", ci, [Uniform(0.6, 0.63)], 100,
          points=[v for z in CI_ZEROS for v in around(z, 3)]),
    Table("shi_series", "Shi(x), x uniform on [-8, 8]", DEFINITIONS["Shi"], [Uniform(-8, 8)], 1000,
          points=below(8.0) + below(-8.0)[::-1]),
    Table("shi_tiny", "Shi(x), |x| log-uniform on [1e-300, 1]", DEFINITIONS["Shi"], [LogUniform(1e-300, 1, signed=True)], 400,
          points=[5e-324, -5e-324]),
    Table("shi_cheb", "Shi(x), |x| uniform on [8, 88]", DEFINITIONS["Shi"], [Uniform(8, 88)], 1500,
          points=around(8.0) + around(18.0) + below(88.0) + [-8.0, -18.0, -88.0]),
    Table("chi_series", "Chi(|x|), x uniform on [-8, 8] with |x| >= 0.8", chi, [Uniform(-8, 8)], 1000,
          keep=lambda x: abs(x) >= 0.8, points=below(8.0)),
    Table("chi_tiny", "Chi(|x|), |x| log-uniform on [1e-300, 0.3]", chi, [LogUniform(1e-300, 0.3, signed=True)], 400,
          points=[5e-324, 1e-310]),
    Table("chi_zero", "Chi(|x|), |x| uniform on [0.3, 0.8], around the zero near 0.5238", chi,
          [Uniform(0.3, 0.8)], 300, points=around(CHI_ZERO, 3) + [-CHI_ZERO]),
    Table("chi_cheb", "Chi(|x|), |x| uniform on [8, 88]", chi, [Uniform(8, 88)], 1500,
          points=around(8.0) + around(18.0) + below(88.0) + [-8.0, -18.0, -88.0]),
    Table("shi_asymptotic", "Shi(x), |x| uniform on (88, 717.04], both signs", DEFINITIONS["Shi"],
          [Uniform(-717.04, 717.04)], 1000, keep=lambda x: abs(x) > 88,
          points=[88.5, 100.0, 199.99, 200.0, 717.0, 717.04, -717.04]),
    Table("chi_asymptotic", "Chi(|x|), |x| uniform on (88, 717.04]", chi,
          [Uniform(-717.04, 717.04)], 1000, keep=lambda x: abs(x) > 88,
          points=[88.5, 100.0, 199.99, 200.0, 717.0, 717.04]),
]
