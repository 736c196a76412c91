"""Reference tables of the modified Bessel function I_v of real order (Iv).

For v >= 0 the error is relative. For negative non-integer v, I_v = I_|v| + (2/pi) sin(|v| pi)
K_|v| has zeros: those tables carry the scale I_|v| + (2/pi) |sin(v pi)| K_|v| as a last column.
"""
import math

from mpmath import mp

from reflib import IntUniform, LogUniform, Table, Uniform


def besseli(v, x):
    # mpmath continues I_v to negative x through complex arithmetic; for the integer orders used
    # there, I_v(-x) = (-1)^v I_v(x) gives the real value directly.
    if x < 0:
        return (-1) ** int(v) * mp.besseli(v, -x)
    return mp.besseli(v, x, maxterms=10**6)


def iv_scale(v, x):
    if v >= 0:
        return besseli(v, x)
    a = abs(v)
    return mp.besseli(a, x) + abs(2 / mp.pi * mp.sin(a * mp.pi) * mp.besselk(a, x))


class ScaledTable(Table):
    """Cases with the scale as one more column after the arguments."""

    def __init__(self, name, title, samplers, n, **kw):
        super().__init__(name, title, lambda v, x, s: besseli(v, x), samplers, n, **kw)

    def cases(self):
        out = []
        for args in super().cases():
            with mp.workdps(30):
                s = iv_scale(*[mp.mpf(a) for a in args])
            out.append(args + (float(abs(s)),))
        return out


def in_range(v, x):
    """Keeps large-order cases whose value is a normal double."""
    with mp.workdps(30):
        y = abs(besseli(mp.mpf(v), mp.mpf(x)))
    return mp.mpf(1e-300) < y < mp.mpf(1e300)


TABLES = [
    ScaledTable("iv_segment", "I_v(x), v uniform on [-10, 50], x uniform on (0, 700]",
                [Uniform(-10, 50), Uniform(0, 700)], 2000, keep=lambda v, x: x > 0),
    ScaledTable("iv_real_order", "I_v(x), v uniform on [-20, 20], x uniform on (0, 100]",
                [Uniform(-20, 20), Uniform(0, 100)], 1500, keep=lambda v, x: x > 0),
    ScaledTable("iv_small_argument", "I_v(x), v uniform on [-20, 20], x log-uniform on [1e-8, 1]",
                [Uniform(-20, 20), LogUniform(1e-8, 1)], 400,
                keep=lambda v, x: abs(v) * math.log10(2 / x) < 250),
    ScaledTable("iv_tiny_argument", "I_v(x), v uniform on [-10, 50], x log-uniform on [1e-300, 1e-8], values inside the double range",
                [Uniform(-10, 50), LogUniform(1e-300, 1e-8)], 400, keep=in_range),
    Table("iv_integer_order", "I_v(x), integer v uniform on [-20, 20], x uniform on [-100, 100]",
          besseli, [IntUniform(-20, 20), Uniform(-100, 100)], 800),
    Table("iv_large_order", "I_v(x), v uniform on [50, 2000], x uniform on [0, 3000], values inside the double range",
          besseli, [Uniform(50, 2000), Uniform(0, 3000)], 500, keep=in_range),
]
