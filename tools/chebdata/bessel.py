"""Chebyshev tables of the modified Bessel functions I0, I1, K0 and K1.

Each function is made smooth and slowly varying on its interval by taking out its exponential
growth or decay (and the 1/sqrt(x) of its asymptotic form above 8 or 2), then expanded in the
series argument w that maps the interval onto [-2, 2]:
  w = x/2 - 2 for 0 <= x <= 8, so x = 2w + 4;
  w = 32/x - 2 for x > 8, so x = 32/(w + 2) (w = -2 is x = infinity);
  w = 8/x - 2 for x > 2, so x = 8/(w + 2).
The two short tables of K0 and K1 on (0, 2], in w = x^2 - 2, are given in full and not fitted.
"""
from mpmath import mp

from chebfit import ChebTable


def x_of_w_below_8(w):
    return 2 * w + 4


def x_of_w_above_8(w):
    return 32 / (w + 2)


def x_of_w_above_2(w):
    return 8 / (w + 2)


TABLES = [
    ChebTable("IA0", "e^-x I0(x), 0 <= x <= 8, in w = x/2 - 2",
              lambda x: mp.exp(-x) * mp.besseli(0, x), x_of_w_below_8, 30,
              -4.4153416464793395e-18, 0.6767952744094761),
    ChebTable("IB0", "e^-x sqrt(x) I0(x), x > 8, in w = 32/x - 2",
              lambda x: mp.exp(-x) * mp.sqrt(x) * mp.besseli(0, x), x_of_w_above_8, 25,
              -7.233180487874754e-18, 0.8044904110141088),
    ChebTable("IA1", "e^-x I1(x) / x, 0 <= x <= 8, in w = x/2 - 2",
              lambda x: mp.exp(-x) * mp.besseli(1, x) / x, x_of_w_below_8, 29,
              2.7779141127610464e-18, 0.25258718644363365),
    ChebTable("IB1", "e^-x sqrt(x) I1(x), x > 8, in w = 32/x - 2",
              lambda x: mp.exp(-x) * mp.sqrt(x) * mp.besseli(1, x), x_of_w_above_8, 25,
              7.517296310842105e-18, 0.7785762350182801),
    ChebTable("KB0", "e^x sqrt(x) K0(x), x > 2, in w = 8/x - 2",
              lambda x: mp.exp(x) * mp.sqrt(x) * mp.besselk(0, x), x_of_w_above_2, 25,
              5.300433772686263e-18, 2.4403030820659555),
    ChebTable("KB1", "e^x sqrt(x) K1(x), x > 2, in w = 8/x - 2",
              lambda x: mp.exp(x) * mp.sqrt(x) * mp.besselk(1, x), x_of_w_above_2, 25,
              -5.756744483665017e-18, 2.7206261904844427),
]
