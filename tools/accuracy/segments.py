"""The domain segments of the accuracy report: for every public routine, segments that cover each
method's region and the switch points between them, large arguments and orders, the tails and the
neighbourhoods of zeros.

Each segment draws N (2000) argument tuples from a random generator seeded by the segment's name,
with samplers that use only exact operations (integer draws, scaling by powers of two, IEEE
additions and products), so the points are the same doubles on every machine; chosen points (the
doubles on both sides of a switch point) come after the drawn ones.
"""
import math
import os
import random
import sys
import zlib

N = 2000

PI = math.pi
PI_2 = math.pi / 2
PI_4 = math.pi / 4
TWO_30 = 2.0 ** 30
LOG_MAX = 709.782712893384
LOG_MIN = -745.1332191019412
NUM_MAX = 1.7976931348623157e308
MIN_NORMAL = 2.2250738585072014e-308
TINY = 5e-324
GAMMA_MAX = 171.6243769563027


def around(x, count=2):
    """x and the count doubles on each side of it."""
    x = float(x)
    below, above, out = x, x, [x]
    for _ in range(count):
        below, above = math.nextafter(below, -math.inf), math.nextafter(above, math.inf)
        out += [below, above]
    return sorted(out)


def g(v):
    return "%.6g" % v


# ---------------------------------------------------------------------------------------------
# Samplers: draw(rng) gives one double; text() describes the distribution.

class U:
    """Uniform on [a, b]."""

    def __init__(self, a, b):
        self.a, self.b = float(a), float(b)

    def draw(self, rng):
        return self.a + (self.b - self.a) * rng.random()

    def text(self):
        return "uniform on [%s, %s]" % (g(self.a), g(self.b))


class L:
    """Log-uniform on [a, b] (0 < a < b), a random sign when signed: a binade drawn uniformly
    among those the interval meets, a uniform significand in it, rejected outside [a, b]."""

    def __init__(self, a, b, signed=False):
        self.a, self.b, self.signed = float(a), float(b), signed
        self.ea, self.eb = math.frexp(self.a)[1], math.frexp(self.b)[1]

    def draw(self, rng):
        while True:
            e = rng.randint(self.ea, self.eb)
            x = math.ldexp(rng.getrandbits(52) | (1 << 52), e - 53)  # [2^(e-1), 2^e)
            if e - 53 < -1074:  # subnormal binades: a multiple of the least subnormal
                x = math.ldexp(rng.getrandbits(max(1, e + 1074)), -1074)
            if self.a <= x <= self.b:
                break
        return -x if self.signed and rng.getrandbits(1) else x

    def text(self):
        return "%slog-uniform on [%s, %s]" % ("|.| " if self.signed else "", g(self.a), g(self.b))


class I:
    """Integers uniform on [a, b]."""

    def __init__(self, a, b):
        self.a, self.b = int(a), int(b)

    def draw(self, rng):
        return float(rng.randint(self.a, self.b))

    def text(self):
        return "integer on [%d, %d]" % (self.a, self.b)


class C:
    """One of the values."""

    def __init__(self, values):
        self.values = [float(v) for v in values]

    def draw(self, rng):
        return rng.choice(self.values)

    def text(self):
        return "in {%s}" % ", ".join(g(v) for v in self.values)


class Off:
    """base + sign * d, d from the sampler."""

    def __init__(self, base, sign, sampler):
        self.base, self.sign, self.sampler = float(base), sign, sampler

    def draw(self, rng):
        return self.base + self.sign * self.sampler.draw(rng)

    def text(self):
        return "%s %s d, d %s" % (g(self.base), "+" if self.sign > 0 else "-", self.sampler.text())


class Near:
    """The double nearest k step + offset (k log-uniform on [1, kmax], random sign when signed),
    moved by d from the sampler (or one of its neighbours when width is None)."""

    def __init__(self, step, offset, kmax, d=None, signed=False, label=""):
        self.step, self.offset, self.kmax, self.d, self.signed = step, offset, kmax, d, signed
        self.label = label

    def draw(self, rng):
        k = int(math.exp(rng.random() * math.log(self.kmax)))
        x = k * self.step + self.offset
        if self.d is None:
            for _ in range(rng.randint(0, 2)):
                x = math.nextafter(x, math.inf if rng.getrandbits(1) else -math.inf)
        else:
            x = x + self.d.draw(rng)
        return -x if self.signed and rng.getrandbits(1) else x

    def text(self):
        where = "within d of " if self.d else "the doubles at and next to "
        return "%s%s, k log-uniform on [1, %s]%s" % (
            where, self.label, g(self.kmax), (", d " + self.d.text()) if self.d else "")


class Joint:
    """Several arguments drawn together: draw(rng) -> tuple."""

    def __init__(self, draw, text):
        self._draw, self._text = draw, text

    def draw(self, rng):
        return self._draw(rng)

    def text(self):
        return self._text


class Segment:
    def __init__(self, name, samplers, keep=None, points=(), note="", n=N):
        self.name, self.keep, self.note, self.n = name, keep, note, n
        self.samplers = samplers if isinstance(samplers, (list, tuple)) else [samplers]
        self.points = [p if isinstance(p, tuple) else (p,) for p in points]
        self.function = None

    def cases(self):
        rng = random.Random(zlib.crc32(("%s/%s" % (self.function, self.name)).encode()))
        out, tries = [], 0
        while len(out) < self.n:
            tries += 1
            if tries > 200 * self.n:
                raise RuntimeError("segment %s/%s: keep rejects nearly everything" % (self.function, self.name))
            args = []
            for s in self.samplers:
                v = s.draw(rng)
                args.extend(v if isinstance(v, tuple) else (v,))
            args = tuple(float(a) for a in args)
            if self.keep is None or self.keep(*args):
                out.append(args)
        return out + [tuple(float(a) for a in p) for p in self.points]

    def text(self):
        parts = [s.text() for s in self.samplers]
        t = "; ".join(parts)
        return t + (" (%s)" % self.note if self.note else "")


# ---------------------------------------------------------------------------------------------
# Helpers for the definitions.

def not_int(x):
    return x != math.floor(x)


def nonint_args(*xs):
    return all(not_int(x) for x in xs)


def order(v):
    return int(math.trunc(v + 0.5))


def log_jn_estimate(n, x):
    """ln J_n(x), roughly, for n > 0 below the turning point (Debye's leading term)."""
    if x >= n:
        return 0.0
    a = math.acosh(n / x)
    return -n * (a - math.tanh(a)) - 0.5 * math.log(2 * math.pi * n * math.tanh(a))


def log_kn_estimate(n, x):
    """ln K_n(x), roughly."""
    n = abs(n)
    if n == 0:
        return -x + 0.5 * math.log(math.pi / (2 * x)) if x > 1 else math.log(max(-math.log(x / 2), 1e-300))
    return math.lgamma(n) + n * math.log(2 / x) - math.log(2) if x < n else -x + 0.5 * math.log(math.pi / (2 * x))


def turning(nlo, nhi, width, integer):
    def draw(rng):
        n = math.exp(math.log(nlo) + (math.log(nhi) - math.log(nlo)) * rng.random())
        n = float(round(n)) if integer else n
        return (n, n + (2 * rng.random() - 1) * width * n ** (1 / 3))
    return Joint(draw, "order %s log-uniform on [%s, %s], x = v + t v^(1/3), t uniform on [-%s, %s]" % (
        "n" if integer else "v", g(nlo), g(nhi), g(width), g(width)))


def near_zeros_of_bessel(kind, nlo, nhi, xmax, integer=True):
    """(v, x): x within 0.05 of an approximate zero of J_v or Y_v (McMahon: (k + v/2 - 1/4) pi for
    J, (k + v/2 - 3/4) pi for Y), k log-uniform; the point is near the zero, not at it."""
    shift = 0.25 if kind == "J" else 0.75

    def draw(rng):
        while True:
            v = float(rng.randint(nlo, nhi)) if integer else nlo + (nhi - nlo) * rng.random()
            kmin = max(1, int(abs(v) / math.pi) + 2)
            kmax = max(kmin + 1, int(xmax / math.pi))
            k = int(math.exp(math.log(kmin) + (math.log(kmax) - math.log(kmin)) * rng.random()))
            z = (k + abs(v) / 2 - shift) * math.pi
            if z > 2 * abs(v) + 5:
                return (v, z + 0.1 * rng.random() - 0.05)
    return Joint(draw, "order %s on [%s, %s], x within 0.05 of McMahon's estimate of a zero of %s_v below %s" % (
        "integer" if integer else "real", g(nlo), g(nhi), kind, g(xmax)))


def zeros_of(kind, order_, xmax):
    """x near the zeros of J0, J1, Y0 or Y1 (one argument)."""
    joint = near_zeros_of_bessel(kind, order_, order_, xmax)

    def draw(rng):
        return (joint.draw(rng)[1],)
    return Joint(draw, "x within 0.05 of McMahon's estimate of a zero of %s%d below %s" % (kind, order_, g(xmax)))


def near_pairs(lo, hi, dlo, dhi):
    """(a, b) with a uniform on [lo, hi] and b = a (1 + d), |d| log-uniform."""
    d = L(dlo, dhi, signed=True)

    def draw(rng):
        a = lo + (hi - lo) * rng.random()
        return (a, a * (1 + d.draw(rng)))
    return Joint(draw, "x uniform on [%s, %s], y = x (1 + d), |d| log-uniform on [%s, %s]" % (
        g(lo), g(hi), g(dlo), g(dhi)))


def pow_extremes():
    """(x, y) with x^y near the overflow threshold or in the subnormal range."""
    base = L(1.0001, 1e300)

    def draw(rng):
        x = base.draw(rng)
        target = rng.choice([1, -1]) * (1000 + 74 * rng.random() if rng.random() < 0.5 else 1024 - 2 * rng.random())
        y = target / math.log2(x)
        return (x, y)
    return Joint(draw, "x log-uniform on [1.0001, 1e300], y such that log2(x^y) is near +-1024 or in [1000, 1074]")


def integer_pow():
    def draw(rng):
        x = float(rng.randint(-1000, 1000) or 3)
        limit = max(1, int(1000 / max(math.log2(abs(x)), 1)))
        return (x, float(rng.randint(-limit, limit)))
    return Joint(draw, "integer x on [-1000, 1000], integer y with |x^y| in the double range")


def beta_huge():
    big = L(1e5, 1e300)
    small = U(0.01, 10)

    def draw(rng):
        a, b = big.draw(rng), small.draw(rng)
        return (a, b) if rng.getrandbits(1) else (b, a)
    return Joint(draw, "one argument log-uniform on [1e5, 1e300], the other uniform on [0.01, 10]")


def hyp_log_cases():
    """2F1 with c - a - b an integer (the logarithmic cases of the transformation to 1 - x)."""
    def draw(rng):
        a, b = 5 * rng.random(), 5 * rng.random()
        m = rng.randint(-3, 3)
        c = a + b + m
        if c <= 0.2:
            c += 4
        return (a, b, c, 0.9 + 0.1 * rng.random())
    return Joint(draw, "a, b uniform on [0, 5], c = a + b + m, m integer on [-3, 3], x uniform on [0.9, 1]")


def kummer_cases():
    def draw(rng):
        a = 20 * rng.random() - 10
        return (a, a * (1 + 0.002 * rng.random() - 0.001), 100 * rng.random() - 50)
    return Joint(draw, "a uniform on [-10, 10], b within 0.1 % of a, x uniform on [-50, 50]")


def jn_keep(n, x):
    return x > 0 and log_jn_estimate(abs(order(n)), abs(x)) > -700


def kn_keep(n, x):
    return log_kn_estimate(order(n), x) < 700 and log_kn_estimate(order(n), x) > -700


def jv_keep(v, x):
    return x > 0 and (v >= 0 or x > 1e-3 or abs(v) * math.log(2 / x) < 650) and log_jn_estimate(abs(v), x) > -700


def yv_keep(v, x):
    """Y_v(x) well inside the double range: Debye's estimate of ln|Y_v(x)| below the turning point."""
    return x > 0 and (x >= abs(v) or -log_jn_estimate(abs(v), x) < 690)


def iv_keep(v, x):
    if x <= 0:
        return False
    lv = abs(v) * math.log(x / 2) - math.lgamma(abs(v) + 1) if x < abs(v) else x
    return -700 < lv < 700 and (v >= 0 or math.lgamma(abs(v) + 1) + abs(v) * math.log(2 / x) < 650)


def log_kv_estimate(v, x):
    """ln K_v(x) by the leading term of the uniform expansion (within a few units)."""
    v = abs(v)
    w = math.hypot(v, x)
    return v * (math.log(v + w) - math.log(x)) - w + 0.5 * math.log(math.pi / (2 * w))


def kv_keep(v, x):
    return x > 0 and -700 < log_kv_estimate(v, x) < 700


def kv_scaled_keep(v, x):
    return x > 0 and log_kv_estimate(v, x) + x < 700


def iv_scaled_keep(v, x):
    # the K term of a negative non-integer order, e^-x K_|v|, inside the range
    return v >= 0 or v == math.floor(v) or (x > 0 and log_kv_estimate(v, x) - x < 700)


def hyp_keep(*args):
    c = args[-2]
    return not (c <= 0 and c == math.floor(c))


def hyp_wide_keep(a, b, x):
    return not (b <= 0 and abs(b - round(b)) <= 1e-9)


# ---------------------------------------------------------------------------------------------
# The segments of each function.

def circular(zero_offset, pole_offset):
    segs = [
        Segment("reduced", U(-PI_4, PI_4)),
        Segment("uniform", U(-20, 20), points=[p for k in range(1, 25) for p in around(k * PI_4, 1)]),
        Segment("log", L(1e-8, TWO_30, signed=True)),
        Segment("tiny", L(TINY, 1e-8, signed=True)),
        Segment("far", U(1e6, TWO_30), points=around(TWO_30)),
        Segment("huge", L(TWO_30, 1e300, signed=True), note="beyond the argument reduction"),
    ]
    if zero_offset is not None:
        segs.append(Segment("zeros", Near(PI, zero_offset, TWO_30 / PI, label="k pi" + (" + pi/2" if zero_offset else "")),
                            note="measured against the amplitude 1"))
    if pole_offset is not None:
        segs.append(Segment("poles", Near(PI, pole_offset, TWO_30 / PI, label="k pi" + (" + pi/2" if pole_offset else ""))))
    return segs


def reciprocal(pole_offset):
    return [
        Segment("uniform", U(-20, 20)),
        Segment("log", L(1e-8, TWO_30, signed=True)),
        Segment("tiny", L(TINY, 1e-8, signed=True)),
        Segment("poles", Near(PI, pole_offset, TWO_30 / PI, label="k pi" + (" + pi/2" if pole_offset else ""))),
    ]


def degrees(tangent):
    keep = (lambda x: (x / 90) != math.floor(x / 90) or (x / 90) % 2 == 0) if tangent else None
    return [
        Segment("reduced", U(-45, 45)),
        Segment("uniform", U(-720, 720), keep=keep, points=[k * 45.0 + d for k in range(-16, 17) for d in (-1e-9, 1e-9)]),
        Segment("log", L(1e-8, 1e14, signed=True), keep=keep),
        Segment("tiny", L(TINY, 1e-8, signed=True)),
        Segment("near multiples of 90", Near(90, 0, 1e12, d=L(1e-10, 1, signed=True), label="k 90"), keep=keep),
    ]


def asin_by_series(b):
    """asin b for 0 <= b <= 1 from IEEE operations alone (its Taylor series, on
    asin b = pi/2 - 2 asin(sqrt((1 - b)/2)) above 1/2), so that points built on it are the same
    doubles on every machine."""
    if b > 0.5:
        return PI_2 - 2 * asin_by_series(math.sqrt((1 - b) / 2))
    term, total, n, bb = b, b, 0, b * b
    while term > 1e-18 * total:
        term = term * bb * (2 * n + 1) * (2 * n + 1) / ((2 * n + 2) * (2 * n + 3))
        total += term
        n += 1
    return total


def above_one(edge):
    """(phi, m) with m = 1 + d, d log-uniform on [2.3e-16, 1e6 - 1], and phi within the real range
    |phi| <= asin(1/sqrt(m)): uniform over it, or at its edge, asin(1/sqrt(m)) (1 - e) with e
    log-uniform on [1e-17, 0.1] (a point past the edge by a rounding is dropped by the truth)."""
    d, e = L(2.3e-16, 1e6 - 1), L(1e-17, 0.1)  # 1 + d > 1

    def draw(rng):
        m = 1 + d.draw(rng)
        limit = asin_by_series(1 / math.sqrt(m))
        phi = limit * (1 - e.draw(rng)) if edge else limit * (2 * rng.random() - 1)
        return (-phi if edge and rng.getrandbits(1) else phi), m

    where = "asin(1/sqrt(m)) (1 - e), e log-uniform on [1e-17, 0.1], either sign" if edge else \
        "phi uniform on [-asin(1/sqrt(m)), asin(1/sqrt(m))]"
    return Joint(draw, "m = 1 + d, d log-uniform on [2.3e-16, 1e6 - 1]; " + where)


def elliptic_beyond_unit():
    """The segments of Ellik and Ellie at m < 0 and m > 1."""
    return [Segment("negative m, log", [U(-PI_2, PI_2), Off(0, -1, L(1e-20, 1e6))]),
            Segment("negative m, wide amplitude", [U(-10, 10), Off(0, -1, L(1e-3, 1e6))]),
            Segment("negative m, far amplitude", [L(10, 3e9, signed=True), Off(0, -1, L(1e-3, 1e6))]),
            Segment("m above 1", above_one(False)),
            Segment("m above 1, edge of the real range", above_one(True))]


# The double nearest to an odd multiple of pi/2 in each binade up to 2^30, by the continued-fraction
# search of tools/refdata/elementary_circular.py (pole_hard_cases): where tan is largest.
TAN_HARD_POLES = [
    float.fromhex("0x1.921fb54442d18p+0"), float.fromhex("0x1.2d97c7f3321d2p+2"),
    float.fromhex("0x1.5fdbbe9bba775p+3"), float.fromhex("0x1.dd85a7410f58dp+4"),
    float.fromhex("0x1.6c6cbc45dc8dep+5"), float.fromhex("0x1.f05f23c0427aap+6"),
    float.fromhex("0x1.e0a9e6ab97de7p+7"), float.fromhex("0x1.4b7022674312bp+8"),
    float.fromhex("0x1.b7099e6806f3cp+9"), float.fromhex("0x1.91bb2d56f1c0dp+10"),
    float.fromhex("0x1.da2f23dfde4adp+11"), float.fromhex("0x1.fe691f24548fdp+12"),
    float.fromhex("0x1.5a4fbea3a16b6p+13"), float.fromhex("0x1.635e3d74befcap+14"),
    float.fromhex("0x1.67e57cdd4dc54p+15"), float.fromhex("0x1.65a1dd290660fp+16"),
    float.fromhex("0x1.bf9b3c6059d24p+17"), float.fromhex("0x1.39c6fd67805a7p+18"),
    float.fromhex("0x1.a9adcc7f96cf0p+19"), float.fromhex("0x1.9eb7148f354d6p+20"),
    float.fromhex("0x1.344ba16f4f99ap+21"), float.fromhex("0x1.d3ecce1f28274p+22"),
    float.fromhex("0x1.b951f1572eba5p+23"), float.fromhex("0x1.4456bdcf64b08p+24"),
    float.fromhex("0x1.1726926f7c621p+25"), float.fromhex("0x1.683c41e3558e3p+26"),
    float.fromhex("0x1.e1dcc9111b506p+27"), float.fromhex("0x1.19793c427a3e4p+28"),
    float.fromhex("0x1.55202aefde314p+29"),
]


def F(*segments):
    return list(segments)


FUNCTIONS = {
    "Sin": circular(0.0, None),
    "Cos": circular(PI_2, None),
    "Tan": circular(0.0, PI_2) + [
        Segment("pole neighbourhoods", Near(PI, PI_2, TWO_30 / PI, d=L(1e-18, 1e-4, signed=True), label="k pi + pi/2"),
                points=[v for x in TAN_HARD_POLES for v in around(x, 1)],
                note="the remainder refined within 2^-19; the nearest doubles to (k + 1/2) pi among the points")],
    "Sec": reciprocal(PI_2),
    "Csc": reciprocal(0.0),
    "Cot": reciprocal(0.0) + [Segment("zeros", Near(PI, PI_2, TWO_30 / PI, label="k pi + pi/2"))],
    "SinDG": degrees(False),
    "CosDG": degrees(False),
    "TanDG": degrees(True) + [
        Segment("near poles", Near(180, 90, 1e14 / 180, d=L(1e-13, 1e-3, signed=True), label="k 180 + 90"),
                keep=lambda x: (x / 90) != math.floor(x / 90) or (x / 90) % 2 == 0)],
    "ASin": F(Segment("uniform", U(-1, 1), points=around(0.625) + around(-0.625) + [1.0, -1.0]),
              Segment("log", L(1e-7, 1, signed=True)),
              Segment("tiny", L(TINY, 1e-7, signed=True), points=around(1e-7)),
              Segment("near one", Off(1, -1, L(1e-16, 0.375)))),
    "ACos": F(Segment("uniform", U(-1, 1), points=around(0.5) + around(-0.5) + around(0.625) + [1.0, -1.0]),
              Segment("near one", Off(1, -1, L(1.1e-16, 0.5))),
              Segment("near minus one", Off(-1, 1, L(1.1e-16, 0.375))),
              Segment("small", L(TINY, 1e-3, signed=True))),
    "ATan": F(Segment("uniform", U(-5, 5), points=around(0.66) + around(1.0) + around(2.414213562373095)),
              Segment("log", L(TINY, NUM_MAX, signed=True)),
              Segment("switch points", U(0.55, 2.6))),
    "ATan2": F(Segment("uniform", [U(-10, 10), U(-10, 10)]),
               Segment("log", [L(1e-300, 1e300, signed=True), L(1e-300, 1e300, signed=True)]),
               Segment("near the diagonal", near_pairs(-10, 10, 1e-16, 1e-2)),
               Segment("near the axes", [L(1e-300, 1e-10, signed=True), U(-10, 10)])),
    "Sinh": F(Segment("small", U(-1, 1), points=around(1.0) + around(-1.0)),
              Segment("uniform", U(-710.4, 710.4)),
              Segment("log", L(TINY, 710, signed=True)),
              Segment("near overflow", U(705, 710.47), points=around(LOG_MAX - math.log(2)))),
    "Cosh": F(Segment("uniform", U(-710.4, 710.4)),
              Segment("log", L(TINY, 710, signed=True)),
              Segment("near overflow", U(705, 710.47), points=around(LOG_MAX - math.log(2)))),
    "Tanh": F(Segment("small", U(-0.625, 0.625), points=around(0.625)),
              Segment("uniform", U(-20, 20), points=around(LOG_MAX / 2)),
              Segment("log", L(TINY, 400, signed=True))),
    "ASinh": F(Segment("small", U(-0.5, 0.5)),
               Segment("uniform", U(-10, 10), points=around(0.5) + around(1e8)),
               Segment("log", L(TINY, NUM_MAX, signed=True))),
    "ACosh": F(Segment("near one", Off(1, 1, L(1e-16, 0.5)), points=[1.0] + around(1.5)),
               Segment("uniform", U(1, 100)),
               Segment("log", L(1, NUM_MAX), points=around(1e8))),
    "ATanh": F(Segment("uniform", U(-1, 1), keep=lambda x: abs(x) < 1, points=around(0.5)),
               Segment("log", L(1e-7, 0.5, signed=True)),
               Segment("tiny", L(TINY, 1e-7, signed=True)),
               Segment("near one", Off(1, -1, L(1.1e-16, 0.5)))),
    "Exp": F(Segment("uniform", U(LOG_MIN, LOG_MAX)),
             Segment("reduced", L(1e-20, 2, signed=True)),
             Segment("tiny", L(TINY, 1e-20, signed=True)),
             Segment("near overflow", U(700, LOG_MAX), points=around(LOG_MAX)[:3]),
             Segment("subnormal results", U(-745.13, -708.4))),
    "Log": F(Segment("wide", L(TINY, NUM_MAX)),
             Segment("direct", U(0.125, 4)),
             Segment("near one", Off(1, 1, L(1e-16, 0.3, signed=True))),
             Segment("subnormal", L(TINY, MIN_NORMAL))),
    "Log10": F(Segment("wide", L(TINY, NUM_MAX), points=[10.0 ** k for k in range(-307, 309)]),
               Segment("unit", U(0.5, 8)),
               Segment("near one", Off(1, 1, L(1e-16, 0.3, signed=True))),
               Segment("subnormal", L(TINY, MIN_NORMAL))),
    "Sqrt": F(Segment("wide", L(TINY, NUM_MAX)),
              Segment("unit", U(0.25, 4)),
              Segment("subnormal", L(TINY, MIN_NORMAL))),
    "Cbrt": F(Segment("wide", L(TINY, NUM_MAX, signed=True)),
              Segment("unit", U(-8, 8)),
              Segment("subnormal", L(TINY, MIN_NORMAL, signed=True))),
    "Pow": F(Segment("main", [L(1e-3, 1e3), U(-100, 100)]),
             Segment("unit", [U(0, 4), U(-20, 20)], keep=lambda x, y: x > 0),
             Segment("near one", [Off(1, 1, L(1e-16, 2e-3, signed=True)), L(1e-3, 1e13, signed=True)],
                     keep=lambda x, y: abs((x - 1) * y) <= 700),
             Segment("extremes", pow_extremes()),
             Segment("negative base", [L(1e-3, 1e3), I(-60, 60)], keep=lambda x, y: True,
                     note="x negated: x < 0 with an integer y"),
             Segment("integers", integer_pow())),
    "Floor": F(Segment("unit", U(-10, 10)), Segment("wide", L(TINY, NUM_MAX, signed=True))),
    "Ceil": F(Segment("unit", U(-10, 10)), Segment("wide", L(TINY, NUM_MAX, signed=True))),
    "Abs": F(Segment("unit", U(-10, 10)), Segment("wide", L(TINY, NUM_MAX, signed=True))),
    "Lorentzian": F(Segment("uniform", U(-10, 10)),
                    Segment("wide", L(1e-10, 1e150, signed=True)),
                    Segment("huge", L(1e150, 1e300, signed=True), note="results near the underflow")),
    "Gamma": F(Segment("reduced", U(0, 33), keep=lambda x: x > 0, points=around(2.0) + around(3.0) + around(33.0)),
               Segment("tiny", L(1e-300, 1e-3, signed=True)),
               Segment("Stirling", U(33, GAMMA_MAX), points=around(143.01608) + around(GAMMA_MAX)[:3]),
               Segment("negative", U(-33, 0), keep=not_int),
               Segment("reflection", U(-170, -33), keep=not_int),
               Segment("near poles", Near(-1, 0, 170, d=L(1e-15, 1e-3, signed=True), label="-k"), keep=not_int)),
    "LogGamma": F(Segment("shift", U(2, 13)),
                  Segment("tiny", L(1e-307, 0.5)),
                  Segment("near the zeros 1 and 2", U(0.5, 2.5), note="scale max(|t|, |x psi(x)|)"),
                  Segment("Stirling", L(13, 1e10)),
                  Segment("far", L(1e10, 2.5e305)),
                  Segment("negative", U(-34, 0), keep=not_int),
                  Segment("reflection", Off(0, -1, L(34, 1e15)), keep=not_int)),
    "Beta": F(Segment("direct", [U(0, 85), U(0, 85)], keep=lambda a, b: a > 0 and b > 0),
              Segment("negative", [U(-40, 40), U(-40, 40)], keep=nonint_args),
              Segment("logarithmic", [L(1, 1e5, signed=True), U(-200, 200)],
                      keep=lambda a, b: nonint_args(a, b) and abs(a + b) > GAMMA_MAX),
              Segment("huge", beta_huge(), note="mpmath cross-checked with log-gamma differences"),
              Segment("small", [L(1e-300, 1e-3), L(1e-300, 1e-3)])),
    "Psi": F(Segment("series", L(10, 1e6), points=around(10.0)),
             Segment("far", L(1e6, 1e300)),
             Segment("tiny", L(1e-300, 0.01)),
             Segment("shift", U(0, 10), keep=lambda x: x > 0),
             Segment("near the positive zero", Off(1.4616321449683622, 1, L(1e-12, 0.1, signed=True))),
             Segment("negative", U(-40, 0), keep=not_int),
             Segment("negative far", Off(0, -1, L(40, 1e15)), keep=not_int)),
    "Erf": F(Segment("central", U(-1, 1), points=around(1.0)),
             Segment("wide", U(-6, 6)),
             Segment("tiny", L(TINY, 1e-3, signed=True))),
    "Erfc": F(Segment("negative", U(-6, 1), points=around(1.0)),
              Segment("rational", U(1, 8), points=around(8.0)),
              Segment("tail", U(8, 26.5)),
              Segment("subnormal results", U(26.5, 27.2))),
    "NormDist": F(Segment("central", U(-3, 3)),
                  Segment("lower", U(-37.5, -3)),
                  Segment("upper", U(3, 40)),
                  Segment("subnormal results", U(-38.4, -37.5))),
    "InvNormDist": F(Segment("lower", L(1e-300, 0.5), points=around(0.1353352832366127) + around(1.2664165549094176e-14)),
                     Segment("central", U(0, 1), keep=lambda y: 0 < y < 1, points=around(0.8646647167633873)),
                     Segment("upper", Off(1, -1, L(1.1e-16, 0.5))),
                     Segment("subnormal", L(TINY, 1e-300))),
    "Q": F(Segment("central", U(-3, 3), points=around(1.4142135623730951)),
           Segment("wide", U(-40, 40)),
           Segment("tail", U(8, 38.4), points=around(11.313708498984761))),
    "J0": F(Segment("rational", U(0, 5), points=around(5.0)),
            Segment("asymptotic", U(5, 25)),
            Segment("far", L(25, 1e8)),
            Segment("huge", L(1e8, 1e300)),
            Segment("tiny", L(1e-300, 1e-2)),
            Segment("negative", U(-25, 0)),
            Segment("zeros", zeros_of("J", 0, 1e4))),
    "J1": F(Segment("rational", U(0, 5), points=around(5.0)),
            Segment("asymptotic", U(5, 25)),
            Segment("far", L(25, 1e8)),
            Segment("huge", L(1e8, 1e300)),
            Segment("tiny", L(1e-300, 1e-2)),
            Segment("negative", U(-25, 0)),
            Segment("zeros", zeros_of("J", 1, 1e4))),
    "Y0": F(Segment("rational", U(1e-3, 5), points=around(5.0)),
            Segment("asymptotic", U(5, 25)),
            Segment("far", L(25, 1e8)),
            Segment("huge", L(1e8, 1e300)),
            Segment("tiny", L(1e-300, 1e-3)),
            Segment("zeros", zeros_of("Y", 0, 1e4))),
    "Y1": F(Segment("rational", U(1e-3, 5), points=around(5.0)),
            Segment("asymptotic", U(5, 25)),
            Segment("far", L(25, 1e8)),
            Segment("huge", L(1e8, 1e300)),
            Segment("tiny", L(1e-300, 1e-3), keep=lambda x: x > 1e-300),
            Segment("zeros", zeros_of("Y", 1, 1e4))),
    "Jn": F(Segment("orders", [I(2, 100), L(1e-12, 200)], keep=jn_keep),
            Segment("far", [I(3, 100), L(200, 1e4)]),
            Segment("turning", turning(3, 500, 3, True), keep=jn_keep),
            Segment("high orders", [I(101, 1000), L(1, 5000)], keep=jn_keep),
            Segment("negative orders and arguments", [I(-60, -2), U(-100, 100)], keep=lambda n, x: x != 0 and jn_keep(n, x)),
            Segment("zeros", near_zeros_of_bessel("J", 3, 100, 1e3))),
    "Yn": F(Segment("orders", [I(2, 100), L(1e-3, 200)], keep=yv_keep),
            Segment("far", [I(2, 100), L(200, 1e4)]),
            Segment("turning", turning(3, 500, 3, True), keep=lambda n, x: x > 0),
            Segment("high orders", [I(101, 1000), L(1, 5000)], keep=yv_keep),
            Segment("negative orders", [I(-60, -2), U(0, 100)], keep=yv_keep),
            Segment("zeros", near_zeros_of_bessel("Y", 2, 100, 1e3))),
    "Jv": F(Segment("real order", [U(-50, 50), U(0, 200)], keep=jv_keep),
            Segment("small argument", [U(-50, 50), L(1.2e-16, 1)], keep=jv_keep),
            Segment("integer order", [I(-50, 50), U(-200, 200)], keep=lambda v, x: x != 0),
            Segment("large argument", [U(-50, 50), L(200, 1e6)]),
            Segment("large order below", [U(500, 3000), U(1, 3000)], keep=lambda v, x: x < v - 0.7 * v ** (1 / 3) and jv_keep(v, x)),
            Segment("large order above", [U(500, 1500), U(500, 4500)], keep=lambda v, x: x > v + 0.7 * v ** (1 / 3)),
            Segment("transition", turning(50, 3000, 0.7, False)),
            Segment("zeros", near_zeros_of_bessel("J", 0, 50, 2e3, integer=False))),
    "Yv": F(Segment("real order", [U(-50, 50), U(0, 200)], keep=yv_keep),
            Segment("small argument", [U(-50, 50), L(1.2e-16, 1)], keep=yv_keep),
            Segment("near integer orders", [Near(1, 0, 50, d=L(1e-9, 0.05, signed=True), signed=True, label="k"), U(0, 200)],
                    keep=yv_keep),
            Segment("large argument", [U(-50, 50), L(200, 1e6)]),
            Segment("large order", [U(200, 1000), U(1, 3000)], keep=yv_keep),
            Segment("zeros", near_zeros_of_bessel("Y", 0, 50, 2e3, integer=False))),
    "I0": F(Segment("small", U(-8, 8)), Segment("large", L(8, 713, signed=True)), Segment("tiny", L(1e-300, 1, signed=True))),
    "I1": F(Segment("small", U(-8, 8)), Segment("large", L(8, 713, signed=True)), Segment("tiny", L(1e-300, 1, signed=True))),
    "K0": F(Segment("small", U(0, 2), keep=lambda x: x > 0), Segment("tiny", L(TINY, 1e-2)), Segment("large", L(2, 745))),
    "K1": F(Segment("small", U(0, 2), keep=lambda x: x > 0), Segment("tiny", L(1e-300, 1e-2)), Segment("large", L(2, 705))),
    "Kn": F(Segment("series low", [I(0, 31), L(1e-20, 2)], keep=kn_keep),
            Segment("series high", [I(0, 31), U(2, 9.55)], points=[(n, x) for n in (0, 1, 5, 31) for x in around(9.55)]),
            Segment("asymptotic near", [I(0, 31), U(9.55, 20)]),
            Segment("asymptotic far", [I(0, 31), L(20, 700)]),
            Segment("high orders", [I(32, 400), L(1, 700)], keep=kn_keep),
            Segment("negative orders", [I(-31, -1), L(1e-3, 100)], keep=kn_keep)),
    "Iv": F(Segment("real order", [U(-20, 20), U(0, 100)], keep=iv_keep),
            Segment("small argument", [U(-20, 20), L(1e-8, 1)], keep=iv_keep),
            Segment("integer order", [I(-20, 20), U(-100, 100)], keep=lambda v, x: x != 0),
            Segment("large argument", [U(0, 20), L(100, 700)]),
            Segment("large order", [U(20, 300), L(1, 700)], keep=iv_keep)),
    "Kv": F(Segment("small argument", [U(-31.9, 31.9), L(1e-300, 1.25)], keep=kv_keep, points=[(v, x) for v in (0.25, 3.5) for x in around(1.25)]),
            Segment("Steed", [U(-31.9, 31.9), U(1.25, 30)], keep=kv_keep),
            Segment("Hankel", [U(-31.9, 31.9), L(30, 1e5)], keep=kv_keep),
            Segment("Debye", [U(32, 1000), L(1e-300, 1e5)], keep=kv_keep, points=[(v, 10.0) for v in around(32)]),
            Segment("negative orders", [U(-1000, -32), L(1e-3, 1e5)], keep=kv_keep)),
    "KvScaled": F(Segment("small argument", [U(-31.9, 31.9), L(1e-300, 1.25)], keep=kv_scaled_keep),
                  Segment("Steed", [U(-31.9, 31.9), U(1.25, 30)]),
                  Segment("large argument", [U(-31.9, 31.9), L(30, 1e5)]),
                  Segment("Debye", [U(32, 1000), L(1e-300, 1e5)], keep=kv_scaled_keep)),
    "LogKv": F(Segment("small orders", [U(-31.9, 31.9), L(1e-300, 1e5)]),
               Segment("near its zero", [U(0, 5), U(0.05, 3)]),
               Segment("Debye", [U(32, 1000), L(1e-300, 1e5)])),
    "IvScaled": F(Segment("series", [U(-60, 60), U(0, 2)], keep=lambda v, x: x > 0 and iv_scaled_keep(v, x)),
                  Segment("Temme", [U(-31.9, 31.9), U(2, 1000)], keep=iv_scaled_keep),
                  Segment("large argument", [U(-31.9, 31.9), L(1000, 1e5)]),
                  Segment("Debye", [U(32, 1000), L(1e-3, 1e5)]),
                  Segment("negative orders", [U(-1000, -32), L(1e-3, 1e5)], keep=iv_scaled_keep),
                  Segment("integer order", [I(-30, 30), U(-100, 100)], keep=lambda v, x: x != 0)),
    "AiryAi": F(Segment("series", U(-11, 2.1), points=around(-11) + around(2.1) + [0.0]),
              Segment("oscillatory near", U(-30, -11)),
              Segment("oscillatory far", Off(0, -1, L(30, 1e6))),
              Segment("exponential near", U(2.1, 12)),
              Segment("exponential far", U(12, 103.892))),
    "AiryAiPrime": F(Segment("series", U(-11, 2.1), points=around(-11) + around(2.1) + [0.0]),
              Segment("oscillatory near", U(-30, -11)),
              Segment("oscillatory far", Off(0, -1, L(30, 1e6))),
              Segment("exponential near", U(2.1, 12)),
              Segment("exponential far", U(12, 103.892))),
    "AiryBi": F(Segment("series", U(-11, 2.1), points=around(-11) + around(2.1) + [0.0]),
              Segment("oscillatory near", U(-30, -11)),
              Segment("oscillatory far", Off(0, -1, L(30, 1e6))),
              Segment("exponential near", U(2.1, 12)),
              Segment("exponential far", U(12, 103.892))),
    "AiryBiPrime": F(Segment("series", U(-11, 2.1), points=around(-11) + around(2.1) + [0.0]),
              Segment("oscillatory near", U(-30, -11)),
              Segment("oscillatory far", Off(0, -1, L(30, 1e6))),
              Segment("exponential near", U(2.1, 12)),
              Segment("exponential far", U(12, 103.892))),
    "Struve": F(Segment("series range", [U(-10, 10), U(0, 18)], keep=lambda v, x: x > 0),
                Segment("both range", [U(-10, 10), U(18, 30)]),
                Segment("asymptotic range", [U(-10, 10), U(30, 100)]),
                Segment("large argument", [U(-10, 10), L(100, 1e4)]),
                Segment("small argument", [U(-10, 10), L(1e-10, 1)], keep=lambda v, x: v > -1.5 or (v + 1) * math.log10(x / 2) > -250),
                Segment("negative argument", [I(-10, 10), U(-50, 0)], keep=lambda v, x: x < 0)),
    "HyperGeo": F(Segment("grid", [U(-10, 10), U(-10, 10), U(-50, 50)], keep=hyp_keep),
                  Segment("small x", [U(-10, 10), U(-10, 10), L(1e-300, 1e-3, signed=True)], keep=hyp_keep),
                  Segment("positive", [U(0, 10), U(0.01, 10), U(0, 50)]),
                  Segment("negative x", [U(0, 10), U(0.01, 10), U(-50, 0)]),
                  Segment("asymptotic", [U(0, 5), U(0.01, 5), Off(0, 1, L(50, 500, signed=True))]),
                  Segment("Kummer", kummer_cases(), keep=hyp_keep),
                  Segment("polynomial", [I(-10, -1), U(0.5, 10), U(-10, 10)]),
                  Segment("large parameters", [U(10, 100), U(10, 100), U(-100, 100)]),
                  Segment("wide parameters", [L(1e-3, 1e6, signed=True)] * 3, keep=hyp_wide_keep,
                          note="b not within 1e-9 of a non-positive integer")),
    "Hyp2F1": F(Segment("series", [U(0, 5), U(0, 5), U(0.5, 10), U(0, 0.9)], points=[(1.5, 2.5, 3.5, x) for x in around(0.9)]),
                Segment("alternating", [U(0, 5), U(0, 5), U(0.5, 10), U(-0.5, 0)]),
                Segment("below", [U(0, 5), U(0, 5), U(0.5, 10), U(-1, -0.5)]),
                Segment("near one", [U(0, 5), U(0, 5), U(0.5, 10), U(0.9, 1)], keep=lambda a, b, c, x: x < 1),
                Segment("logarithmic", hyp_log_cases(), keep=lambda a, b, c, x: x < 1),
                Segment("at one", [U(-5, 5), U(-5, 5), U(0.5, 10), C([1])], keep=lambda a, b, c, x: c - a - b > 0),
                Segment("wide", [U(-10, 10), U(-10, 10), U(-10, 10), U(-1, 1)], keep=lambda a, b, c, x: hyp_keep(a, b, c, x) and x < 1),
                Segment("polynomial", [I(-10, -1), U(-10, 10), U(0.5, 10), U(-1, 1)]),
                Segment("large parameters", [U(-100, 100), U(-100, 100), U(-100, 100), U(-1, 1)],
                        keep=lambda a, b, c, x: -1 < x < 1 and not (c <= 0 and abs(c - round(c)) < 1e-9),
                        note="a, b, c in [-100, 100]: the sums in 106, 192 or 320 bits; near x = 1 some points are reported")),
    "Ellpk": F(Segment("uniform", U(0, 1), keep=lambda m: m > 0, points=around(0.5) + [1.0]),
               Segment("log", L(1e-15, 1)),
               Segment("tiny", L(TINY, 2.0 ** -53))),
    "Ellpe": F(Segment("uniform", U(0, 1), points=around(0.5) + [1.0, 0.0]),
               Segment("log", L(TINY, 1))),
    "Ellik": F(Segment("principal", [U(-PI_2, PI_2), U(0, 1)], keep=lambda p, m: m < 1),
               Segment("wide", [U(-10, 10), U(0, 1)], keep=lambda p, m: m < 1),
               Segment("small m", [U(-10, 10), L(1e-20, 1e-2)]),
               Segment("near one", [U(-PI_2, PI_2), Off(1, -1, L(1.1e-16, 1e-2))]),
               Segment("m = 1", [U(-1.5, 1.5), C([1])]),
               Segment("negative m", [U(-PI_2, PI_2), U(-10, 0)]), *elliptic_beyond_unit()),
    "Ellie": F(Segment("principal", [U(-PI_2, PI_2), U(0, 1)]),
               Segment("wide", [U(-10, 10), U(0, 1)]),
               Segment("small m", [U(-10, 10), L(1e-20, 1e-2)]),
               Segment("near one", [U(-10, 10), Off(1, -1, L(1.1e-16, 1e-2))]),
               Segment("m = 1", [U(-10, 10), C([1])]),
               Segment("negative m", [U(-PI_2, PI_2), U(-10, 0)]), *elliptic_beyond_unit()),
    "Si": F(Segment("small", U(-4, 4), points=around(4.0)),
            Segment("tiny", L(TINY, 1, signed=True)),
            Segment("large", L(4, 1e3, signed=True), points=around(8.0)),
            Segment("far", L(1e3, 1e15, signed=True))),
    "Ci": F(Segment("tiny", L(TINY, 0.3, signed=True)),
            Segment("small", U(0.3, 4), points=around(4.0)),
            Segment("large", L(4, 1e3), points=around(8.0)),
            Segment("far", L(1e3, 1e15)),
            Segment("first zero", Off(0.6165054856207162, 1, L(1e-12, 0.05, signed=True)), note="scale max(|t|, |cos x|)")),
    "Shi": F(Segment("series", U(-8, 8), points=around(8.0)),
             Segment("tiny", L(TINY, 1, signed=True)),
             Segment("Chebyshev", U(8, 88), points=around(18.0))),
    "Chi": F(Segment("series", U(0.8, 8)),
             Segment("tiny", L(TINY, 0.3, signed=True)),
             Segment("zero", Off(0.5238225713898644, 1, L(1e-12, 0.25, signed=True)), note="scale max(|t|, cosh x)"),
             Segment("Chebyshev", U(8, 88), points=around(18.0))),
}

# Negative base for Pow: the drawn x is negated.
for _s in FUNCTIONS["Pow"]:
    if _s.name == "negative base":
        _orig = _s.samplers[0]
        _s.samplers[0] = Off(0, -1, _orig)

for _name, _segs in FUNCTIONS.items():
    for _s in _segs:
        _s.function = _name

# The routines, and their order in the report, come from the manifest of public routines
# (mathlib/manifest.h): every routine of double arguments, group by group in the listing's order
# and in manifest order within a group. A routine without segments, or segments of a name the
# manifest lacks, stop the tools here.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import manifest  # noqa: E402

_routines = manifest.callable_routines()
_missing = [r.name for r in _routines if r.name not in FUNCTIONS]
_unknown = sorted(set(FUNCTIONS) - {r.name for r in _routines})
if _missing or _unknown:
    raise ValueError("segments.py: no segments for %s; segments of routines the manifest lacks: %s"
                     % (", ".join(_missing) or "none", ", ".join(_unknown) or "none"))
_rank = {g.enum: i for i, g in enumerate(manifest.GROUPS)}
ROUTINES = sorted(_routines, key=lambda r: _rank[r.group])  # stable: manifest order in a group
FUNCTIONS = {r.name: FUNCTIONS[r.name] for r in ROUTINES}
GROUP = {r.name: manifest.group(r.group) for r in ROUTINES}  # name -> manifest.Group
