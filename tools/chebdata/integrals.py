"""Chebyshev tables of the hyperbolic sine and cosine integrals, scaled by x e^-x.

Shi(x) and Chi(x) - ln x - gamma grow like e^x / x; multiplied by x e^-x they become smooth and
slowly varying on [8, 18) and [18, 88], where they are expanded in the reciprocal of x:
w = (576/x - 52)/10 maps [8, 18] onto [2, -2], w = (6336/x - 212)/70 maps [18, 88] onto [2, -2].
"""
from mpmath import mp

from chebfit import ChebTable


def shi_scaled(x):
    return mp.shi(x) * x * mp.exp(-x)


def chi_scaled(x):
    return (mp.chi(x) - mp.log(x) - mp.euler) * x * mp.exp(-x)


def x_of_w_8(w):
    return 576 / (10 * w + 52)


def x_of_w_18(w):
    return 6336 / (70 * w + 212)


TABLES = [
    ChebTable("SHI_CHEB_8", "Shi(x) x e^-x, 8 <= x < 18, in w = (576/x - 52)/10",
              shi_scaled, x_of_w_8, 22, 1.8388923017339947e-17, 1.1184775104725704),
    ChebTable("CHI_CHEB_8", "(Chi(x) - ln x - gamma) x e^-x, 8 <= x < 18, in w = (576/x - 52)/10",
              chi_scaled, x_of_w_8, 23, -8.12435385225864e-18, 1.1144615087669922),
    ChebTable("SHI_CHEB_18", "Shi(x) x e^-x, 18 <= x <= 88, in w = (6336/x - 212)/70",
              shi_scaled, x_of_w_18, 23, -1.0531157415485094e-17, 1.0366572258879834),
    ChebTable("CHI_CHEB_18", "(Chi(x) - ln x - gamma) x e^-x, 18 <= x <= 88, in w = (6336/x - 212)/70",
              chi_scaled, x_of_w_18, 24, 8.069134082551556e-18, 1.0366569391793428),
]
