"""Reference tables of the circular functions of radians and degrees, their inverses, and the
hyperbolic functions and their inverses."""
import math

from mpmath import mp

from reflib import DEFINITIONS, LogUniform, Table, Uniform, around

TWO_30 = 2.0 ** 30


class NearMultiple:
    """The double nearest k * step + offset, or with equal chance one of its two neighbours, for
    log k uniform on [0, log kmax]: arguments where a function of period step has a zero or a
    pole, as many with large k as with small."""

    def __init__(self, step, offset, kmax):
        self.step, self.offset, self.log_kmax = step, offset, math.log(kmax)

    def draw(self, rng):
        k = int(round(math.exp(rng.uniform(0, self.log_kmax))))
        with mp.workdps(60):
            x = float(k * self.step() + self.offset())
        side = rng.choice((0, 0, -1, 1))
        if side:
            x = math.nextafter(x, side * math.inf)
        return x


def pi():
    return mp.pi


def half_pi():
    return mp.pi / 2


def zero():
    return mp.mpf(0)


def octant_edges(skip):
    """Both sides of k pi/4 for the first turns and a few far ones, leaving out the k whose
    residues mod 4 are in skip (zeros or poles, measured in tables of their own)."""
    points = []
    for k in list(range(1, 17)) + [1001, 123457, 98765431, 1367130551]:
        if k % 4 in skip:
            continue
        with mp.workdps(60):
            x = float(k * mp.pi / 4)
        if x <= TWO_30:
            points += around(x)
    return points


def multiples(step, offset, ks):
    """Both sides of the double nearest k step + offset for the given k (step and offset give
    mpmath numbers)."""
    points = []
    for k in ks:
        with mp.workdps(60):
            points += around(float(k * step() + offset()))
    return points


class Offset:
    """base + sign * d, rounded to double, for d drawn by the given sampler: arguments crowding
    towards base from one side."""

    def __init__(self, base, sign, sampler):
        self.base, self.sign, self.sampler = base, sign, sampler

    def draw(self, rng):
        with mp.workdps(60):
            return float(mp.mpf(self.base) + self.sign * mp.mpf(self.sampler.draw(rng)))


class NearPole:
    """The double nearest (k + 1/2) pi + d, for log k uniform on [0, log kmax] and |d| log-uniform
    on [dmin, dmax] with either sign: arguments crowding towards the poles of tan."""

    def __init__(self, kmax, dmin, dmax):
        self.log_kmax, self.d = math.log(kmax), LogUniform(dmin, dmax, signed=True)

    def draw(self, rng):
        k = int(round(math.exp(rng.uniform(0, self.log_kmax))))
        d = self.d.draw(rng)
        with mp.workdps(60):
            return float((k + mp.mpf(1) / 2) * mp.pi + d)


def pole_hard_cases(per_binade=4):
    """The doubles x <= 2^30 nearest to odd multiples n pi/2, the per_binade closest in each binade
    [2^b, 2^(b+1)), found from the continued fraction of beta = pi 2^(51-b) (a double of the
    binade is m 2^(b-52), so x = n pi/2 asks m = n beta): the candidates n = s q_i + t q_(i-1)
    from consecutive convergent denominators with |s|, |t| <= 30, odd and in range. Checked
    against an exhaustive sweep of every n up to 2^31/pi, which finds the same ones."""
    found = []
    with mp.workprec(300):
        for b in range(30):
            beta = mp.pi * mp.mpf(2) ** (51 - b)
            low = int(mp.ceil(mp.mpf(2) ** b / (mp.pi / 2)))
            high = int(mp.floor(min(mp.mpf(2) ** (b + 1), mp.mpf(2) ** 30) / (mp.pi / 2)))
            q, r = [0, 1], beta - mp.floor(beta)
            while r != 0 and q[-1] <= 4 * high:
                r = 1 / r
                a = int(mp.floor(r))
                r -= a
                q.append(a * q[-1] + q[-2])
            candidates = {s * q[i] + t * q[i - 1] for i in range(1, len(q)) for s in range(-30, 31)
                          for t in range(-30, 31)}
            distance = []
            for n in candidates:
                if low <= n <= high and n % 2 == 1:
                    m = n * beta
                    distance.append((abs(m - mp.nint(m)), n))
            for _, n in sorted(distance)[:per_binade]:
                found.append(float(n * mp.pi / 2))
    return found


SUBNORMAL_AND_TINY = [5e-324, -5e-324, 1e-310, -2.5e-309, 2.2250738585072014e-308, 1e-200, -1e-20]
FAR_LIMIT = [TWO_30, -TWO_30, math.nextafter(TWO_30, 0), 1e9, -987654321.123]

SMALL_K = range(1, 9)
LOG_MAX = 709.782712893384
LN_2 = 0.6931471805599453


sindg = DEFINITIONS["SinDG"]
cosdg = DEFINITIONS["CosDG"]
tandg = DEFINITIONS["TanDG"]


class DegreePole:
    """The double nearest 90 (2k + 1) + d degrees, for log k uniform on [0, log kmax] and |d|
    log-uniform on [dmin, dmax] with either sign: arguments crowding towards the poles of tan."""

    def __init__(self, kmax, dmin, dmax):
        self.log_kmax, self.d = math.log(kmax), LogUniform(dmin, dmax, signed=True)

    def draw(self, rng):
        k = int(round(math.exp(rng.uniform(0, self.log_kmax))))
        return 90.0 * (2 * k + 1) + self.d.draw(rng)


def not_odd_multiple_of_90(x):
    return (x / 90) % 2 != 1


DEGREE_POINTS = [15.0, 30.0, 45.0, 60.0, 75.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0, 360.0,
                 -30.0, -45.0, -90.0, -180.0, 1e14, -1e14, 99999999999999.98, 5e-324, 1e-310]
DEGREE_EDGES = [p for k in range(1, 17) for p in around(45.0 * k)] + around(45.0 * 2222222222221) \
    + around(90.0 * 1111111111111)

TABLES = [
    # Sine of radians: zeros k pi in a table of their own
    Table("sin_reduced", "Sin(x), x uniform on [-pi/4, pi/4]", DEFINITIONS["Sin"], [Uniform(-math.pi / 4, math.pi / 4)], 800),
    Table("sin_uniform", "Sin(x), x uniform on [-20, 20], with both sides of k pi/4 (k not a multiple of 4)",
          mp.sin, [Uniform(-20, 20)], 1500, points=octant_edges(skip=(0,))),
    Table("sin_log", "Sin(x), |x| log-uniform on [1e-8, 2^30], with tiny and subnormal points", DEFINITIONS["Sin"],
          [LogUniform(1e-8, TWO_30, signed=True)], 1500, points=SUBNORMAL_AND_TINY + FAR_LIMIT),
    Table("sin_far", "Sin(x), x uniform on [1e6, 2^30]", DEFINITIONS["Sin"], [Uniform(1e6, TWO_30)], 1500),
    Table("sin_zeros", "Sin(x), x the doubles nearest k pi, log k uniform on [0, log(2^30/pi)]", DEFINITIONS["Sin"],
          [NearMultiple(pi, zero, TWO_30 / math.pi)], 800, points=multiples(pi, zero, SMALL_K)),
    # Cosine of radians: zeros (k + 1/2) pi in a table of their own
    Table("cos_reduced", "Cos(x), x uniform on [-pi/4, pi/4]", DEFINITIONS["Cos"], [Uniform(-math.pi / 4, math.pi / 4)], 800),
    Table("cos_uniform", "Cos(x), x uniform on [-20, 20], with both sides of k pi/4 (k not 2 mod 4)",
          mp.cos, [Uniform(-20, 20)], 1500, points=octant_edges(skip=(2,))),
    Table("cos_log", "Cos(x), |x| log-uniform on [1e-8, 2^30], with tiny and subnormal points", DEFINITIONS["Cos"],
          [LogUniform(1e-8, TWO_30, signed=True)], 1500, points=SUBNORMAL_AND_TINY + FAR_LIMIT),
    Table("cos_far", "Cos(x), x uniform on [1e6, 2^30]", DEFINITIONS["Cos"], [Uniform(1e6, TWO_30)], 1500),
    Table("cos_zeros", "Cos(x), x the doubles nearest (k + 1/2) pi, log k uniform on [0, log(2^30/pi)]",
          mp.cos, [NearMultiple(pi, half_pi, TWO_30 / math.pi - 1)], 800,
          points=multiples(pi, half_pi, range(0, 8))),
    Table("tan_pole_worst", "Tan(x), x the doubles <= 2^30 nearest to odd multiples of pi/2 (the 4 nearest in each "
          "binade, by a continued-fraction search) and their neighbours", mp.tan, [], 0,
          points=[v for x in pole_hard_cases() for v in around(x, 1)], dps=80,
          note="the nearest is 29 pi/2 + 6.2e-19; checked at 120 digits"),
    Table("tan_pole_neighbourhood", "Tan(x), x = (k + 1/2) pi + d, log k uniform on [0, log(2^30/pi)], |d| "
          "log-uniform on [1e-18, 1e-4], with both sides of |d| = 2^-19", mp.tan,
          [NearPole(TWO_30 / math.pi - 1, 1e-18, 1e-4)], 2000, dps=80,
          points=[v for k in (0, 3, 1001, 98765, 341782636) for d in (-2.0 ** -19, 2.0 ** -19)
                  for v in around(float((k + mp.mpf(1) / 2) * mp.pi + d), 2)]),
    # Tangent of radians: zeros k pi and poles (k + 1/2) pi in tables of their own
    Table("tan_reduced", "Tan(x), x uniform on [-pi/4, pi/4]", DEFINITIONS["Tan"], [Uniform(-math.pi / 4, math.pi / 4)], 800),
    Table("tan_uniform", "Tan(x), x uniform on [-20, 20], with both sides of k pi/4 (k odd)", DEFINITIONS["Tan"],
          [Uniform(-20, 20)], 1500, points=octant_edges(skip=(0, 2))),
    Table("tan_log", "Tan(x), |x| log-uniform on [1e-7, 2^30]", DEFINITIONS["Tan"],
          [LogUniform(1e-7, TWO_30, signed=True)], 1500, points=FAR_LIMIT),
    Table("tan_tiny", "Tan(x), |x| log-uniform on [1e-320, 1e-7], where tan x is taken as x, with both sides "
          "of 1e-7", DEFINITIONS["Tan"], [LogUniform(1e-320, 1e-7, signed=True)], 500,
          points=SUBNORMAL_AND_TINY + around(1e-7) + around(-1e-7)),
    Table("tan_far", "Tan(x), x uniform on [1e6, 2^30]", DEFINITIONS["Tan"], [Uniform(1e6, TWO_30)], 1500),
    Table("tan_zeros", "Tan(x), x the doubles nearest k pi, log k uniform on [0, log(2^30/pi)]", DEFINITIONS["Tan"],
          [NearMultiple(pi, zero, TWO_30 / math.pi)], 800, points=multiples(pi, zero, SMALL_K)),
    Table("tan_poles", "Tan(x), x the doubles nearest (k + 1/2) pi, log k uniform on [0, log(2^30/pi)]",
          mp.tan, [NearMultiple(pi, half_pi, TWO_30 / math.pi - 1)], 800,
          points=multiples(pi, half_pi, range(0, 8))),
    # Circular functions of degrees
    Table("sindg_reduced", "SinDG(x), x uniform on [-45, 45]", sindg, [Uniform(-45, 45)], 800),
    Table("sindg_uniform", "SinDG(x), x uniform on [-720, 720], with both sides of k 45", sindg,
          [Uniform(-720, 720)], 1500, points=DEGREE_POINTS + DEGREE_EDGES),
    Table("sindg_log", "SinDG(x), |x| log-uniform on [1e-8, 1e14]", sindg, [LogUniform(1e-8, 1e14, signed=True)],
          1500),
    Table("cosdg_reduced", "CosDG(x), x uniform on [-45, 45]", cosdg, [Uniform(-45, 45)], 800),
    Table("cosdg_uniform", "CosDG(x), x uniform on [-720, 720], with both sides of k 45", cosdg,
          [Uniform(-720, 720)], 1500, points=DEGREE_POINTS + DEGREE_EDGES),
    Table("cosdg_log", "CosDG(x), |x| log-uniform on [1e-8, 1e14]", cosdg, [LogUniform(1e-8, 1e14, signed=True)],
          1500),
    Table("tandg_reduced", "TanDG(x), x uniform on [-45, 45]", tandg, [Uniform(-45, 45)], 800),
    Table("tandg_uniform", "TanDG(x), x uniform on [-720, 720], with both sides of k 45 (odd multiples of 90 "
          "left out)", tandg, [Uniform(-720, 720)], 1500,
          points=[p for p in DEGREE_POINTS + DEGREE_EDGES if not_odd_multiple_of_90(p)]),
    Table("tandg_log", "TanDG(x), |x| log-uniform on [1e-5, 1e14]", tandg, [LogUniform(1e-5, 1e14, signed=True)],
          1500, keep=not_odd_multiple_of_90),
    Table("tandg_poles", "TanDG(x), x = 90 (2k + 1) + d, log k uniform on [0, log(1e14/180)], |d| log-uniform on "
          "[1e-13, 1e-3] and the doubles next to 90 (2k + 1)", tandg, [DegreePole(1e14 / 180, 1e-13, 1e-3)], 1500, keep=not_odd_multiple_of_90,
          points=[v for k in (0, 1, 2, 31, 1111, 987654321, 555555555555) for v in around(90.0 * (2 * k + 1), 3)
                  if v != 90.0 * (2 * k + 1)]
          + [90 + d for d in (5.7e-6, -5.7e-6, 5.73e-6, -5.73e-6)]),
    Table("tandg_tiny", "TanDG(x), |x| log-uniform on [1e-320, 1e-5], where tan z is taken as z below 1e-7 "
          "radians", tandg, [LogUniform(1e-320, 1e-5, signed=True)], 500, points=[5e-324, -1e-310]),
    # Inverse circular functions
    Table("asin_uniform", "ASin(x), x uniform on [-1, 1], with both sides of 0.625 and 1e-7", DEFINITIONS["ASin"],
          [Uniform(-1, 1)], 2000,
          points=around(0.625) + around(-0.625) + [1.0, -1.0, 0.5, math.nextafter(1.0, 0), math.nextafter(-1.0, 0)]),
    Table("asin_log", "ASin(x), |x| log-uniform on [1e-7, 1]", DEFINITIONS["ASin"], [LogUniform(1e-7, 1, signed=True)], 1000),
    Table("asin_tiny", "ASin(x), |x| log-uniform on [1e-320, 1e-7], where asin x is taken as x, with both sides "
          "of 1e-7", DEFINITIONS["ASin"], [LogUniform(1e-320, 1e-7, signed=True)], 500,
          points=around(1e-7) + around(-1e-7) + [1e-8, 5e-324, -1e-310]),
    Table("asin_near_one", "ASin(x), x = 1 - d, d log-uniform on [1e-16, 0.375]", DEFINITIONS["ASin"],
          [Offset(1, -1, LogUniform(1e-16, 0.375))], 1000),
    Table("acos_uniform", "ACos(x), x uniform on [-1, 1], with both sides of 0.5 and 0.625", DEFINITIONS["ACos"],
          [Uniform(-1, 1)], 2000,
          points=around(0.5) + around(-0.625) + around(0.625) + around(1e-7) + [-1.0, 0.0, 0.5000001]
          + [math.nextafter(-1.0, 0), 5e-324]),
    Table("acos_near_one", "ACos(x), x = 1 - d, d log-uniform on [2e-14, 0.5]", DEFINITIONS["ACos"],
          [Offset(1, -1, LogUniform(2e-14, 0.5))], 1000),
    Table("acos_nearest_one", "ACos(x), x = 1 - d, d log-uniform on [1.1e-16, 2e-14], where the arc sine "
          "of sqrt(d/2) is taken as its argument", DEFINITIONS["ACos"], [Offset(1, -1, LogUniform(1.1e-16, 2e-14))], 300,
          points=[1.0, math.nextafter(1.0, 0)]),
    Table("acos_near_minus_one", "ACos(x), x = -1 + d, d log-uniform on [1e-16, 0.375]", DEFINITIONS["ACos"],
          [Offset(-1, 1, LogUniform(1e-16, 0.375))], 1000),
    Table("atan_uniform", "ATan(x), x uniform on [-5, 5], with both sides of 0.66, 1 and tan(3 pi/8)", DEFINITIONS["ATan"],
          [Uniform(-5, 5)], 2000,
          points=around(0.66) + around(-0.66) + around(1.0) + around(2.414213562373095)
          + around(-2.414213562373095) + [5e-324, -1e-310]),
    Table("atan_log", "ATan(x), |x| log-uniform on [1e-320, 1e308]", DEFINITIONS["ATan"],
          [LogUniform(1e-320, 1e308, signed=True)], 2000),
    Table("atan2_uniform", "ATan2(y, x), y and x uniform on [-10, 10]", DEFINITIONS["ATan2"], [Uniform(-10, 10), Uniform(-10, 10)],
          2000),
    Table("atan2_log", "ATan2(y, x), |y| and |x| log-uniform on [1e-300, 1e300]", DEFINITIONS["ATan2"],
          [LogUniform(1e-300, 1e300, signed=True), LogUniform(1e-300, 1e300, signed=True)], 2000),
    # Hyperbolic functions
    Table("sinh_small", "Sinh(x), x uniform on [-1, 1], with both sides of 1", DEFINITIONS["Sinh"], [Uniform(-1, 1)], 1000,
          points=around(1.0) + around(-1.0)),
    Table("sinh_uniform", "Sinh(x), x uniform on [-710.4, 710.4], with both sides of LOG_MAX - LN_2", DEFINITIONS["Sinh"],
          [Uniform(-710.4, 710.4)], 1500,
          points=around(LOG_MAX - LN_2) + around(-(LOG_MAX - LN_2)) + [710.0, -710.0, 710.4758600739439]),
    Table("sinh_log", "Sinh(x), |x| log-uniform on [1e-320, 710]", DEFINITIONS["Sinh"], [LogUniform(1e-320, 710, signed=True)],
          1500),
    Table("cosh_uniform", "Cosh(x), x uniform on [-710.4, 710.4], with both sides of LOG_MAX - LN_2", DEFINITIONS["Cosh"],
          [Uniform(-710.4, 710.4)], 1500,
          points=around(LOG_MAX - LN_2) + around(-(LOG_MAX - LN_2)) + [710.0, -710.0, 710.4758600739439]),
    Table("cosh_log", "Cosh(x), |x| log-uniform on [1e-320, 710]", DEFINITIONS["Cosh"], [LogUniform(1e-320, 710, signed=True)],
          1500),
    Table("tanh_small", "Tanh(x), x uniform on [-0.625, 0.625]", DEFINITIONS["Tanh"], [Uniform(-0.625, 0.625)], 1000),
    Table("tanh_uniform", "Tanh(x), x uniform on [-20, 20], with both sides of 0.625 and LOG_MAX/2", DEFINITIONS["Tanh"],
          [Uniform(-20, 20)], 1500,
          points=around(0.625) + around(-0.625) + around(0.5 * LOG_MAX) + around(-0.5 * LOG_MAX)),
    Table("tanh_log", "Tanh(x), |x| log-uniform on [1e-320, 400]", DEFINITIONS["Tanh"], [LogUniform(1e-320, 400, signed=True)],
          1500),
    Table("asinh_small", "ASinh(x), x uniform on [-0.5, 0.5]", DEFINITIONS["ASinh"], [Uniform(-0.5, 0.5)], 1000),
    Table("asinh_uniform", "ASinh(x), x uniform on [-10, 10], with both sides of 0.5 and 1e8", DEFINITIONS["ASinh"],
          [Uniform(-10, 10)], 1500, points=around(0.5) + around(-0.5) + around(1e8) + around(-1e8)),
    Table("asinh_log", "ASinh(x), |x| log-uniform on [1e-320, 1e308]", DEFINITIONS["ASinh"],
          [LogUniform(1e-320, 1e308, signed=True)], 1500, points=[1.7976931348623157e308, -1.7976931348623157e308]),
    Table("acosh_near_one", "ACosh(x), x = 1 + d, d log-uniform on [1e-16, 0.5], with both sides of 1.5",
          mp.acosh, [Offset(1, 1, LogUniform(1e-16, 0.5))], 1000, points=[1.0] + around(1.5)),
    Table("acosh_uniform", "ACosh(x), x uniform on [1, 100]", DEFINITIONS["ACosh"], [Uniform(1, 100)], 1000),
    Table("acosh_log", "ACosh(x), x log-uniform on [1, 1e308], with both sides of 1e8", DEFINITIONS["ACosh"],
          [LogUniform(1, 1e308)], 1500, points=around(1e8) + [1.7976931348623157e308]),
    Table("atanh_uniform", "ATanh(x), x uniform on [-1, 1], with both sides of 0.5 and 1e-7", DEFINITIONS["ATanh"],
          [Uniform(-1, 1)], 2000, points=around(0.5) + around(-0.5)),
    Table("atanh_log", "ATanh(x), |x| log-uniform on [1e-7, 0.5]", DEFINITIONS["ATanh"], [LogUniform(1e-7, 0.5, signed=True)],
          1000),
    Table("atanh_tiny", "ATanh(x), |x| log-uniform on [1e-320, 1e-7], where atanh x is taken as x, with both "
          "sides of 1e-7", DEFINITIONS["ATanh"], [LogUniform(1e-320, 1e-7, signed=True)], 500,
          points=around(1e-7) + around(-1e-7) + [1e-8, 5e-324, -1e-310]),
    Table("atanh_near_one", "ATanh(x), x = 1 - d, d log-uniform on [1e-16, 0.5]", DEFINITIONS["ATanh"],
          [Offset(1, -1, LogUniform(1e-16, 0.5))], 1000,
          points=[math.nextafter(1.0, 0), math.nextafter(-1.0, 0)]),
]
