"""Chebyshev tables of the Struve functions H0 and H1.

Below 2 the functions themselves, over their leading powers (H0 ~ 2x/pi, H1 ~ 2x^2/(3 pi)), in
w = x^2 - 2. Above 8 the Bessel functions Y0 and Y1 in Hankel's form, P_n and x Q_n in
w = 256/x^2 - 2, and the parts that Y0 and Y1 leave, K_n = H_n - Y_n, smooth and monotone:
x K0(x) and x^2 (K1(x) - 2/pi), both tending to 2/pi (the second form keeps H_-1 = 2/pi - H_1 =
-Y1 - (K1 - 2/pi) from cancelling), in w = 64/x - 6 on [8, 16] and in w = 1024/x^2 - 2 above 16
(w = -2 is x = infinity). K_n comes from its Laplace integral
  K_n(x) = 2 (x/2)^n / (sqrt(pi) Gamma(n + 1/2)) int_0^inf e^(-x t) (1 + t^2)^(n - 1/2) dt,
which mpmath's quadrature gives to the working precision at every x (the difference H_n - Y_n
of the series would cancel to e^x / x).
"""
from mpmath import mp

from chebfit import ChebTable


def struve_k(n, x):
    """H_n(x) - Y_n(x) from its Laplace integral, in u = x t."""
    half = mp.mpf(1) / 2
    integral = mp.quad(lambda u: mp.exp(-u) * (1 + (u / x) ** 2) ** (n - half), [0, 1, 8, 32, 128, mp.inf])
    return 2 * (x / 2) ** n / (mp.sqrt(mp.pi) * mp.gamma(n + half)) * integral / x


def x_of_w_below_2(w):
    return mp.sqrt(w + 2)


def x_of_w_8_to_16(w):
    return 64 / (w + 6)


def x_of_w_above_16(w):
    return 32 / mp.sqrt(w + 2)


TABLES = [
    ChebTable("STRUVE_H0_BELOW_2", "H0(x) / x, 0 <= x <= 2, in w = x^2 - 2",
              lambda x: mp.struveh(0, x) / x, x_of_w_below_2, 10, -2.8384049404168826e-18, 1.0220376438480927),
    ChebTable("STRUVE_H1_BELOW_2", "H1(x) / x^2, 0 <= x <= 2, in w = x^2 - 2",
              lambda x: mp.struveh(1, x) / x ** 2, x_of_w_below_2, 10, -1.3569794046018516e-19, 0.37242740572548955),
    ChebTable("STRUVE_K0_8_TO_16", "x (H0(x) - Y0(x)), 8 <= x <= 16, in w = 64/x - 6",
              lambda x: x * struve_k(0, x), x_of_w_8_to_16, 16, -8.170257528803759e-20, 1.262369105043732),
    ChebTable("STRUVE_K1_8_TO_16", "x^2 (H1(x) - Y1(x) - 2/pi), 8 <= x <= 16, in w = 64/x - 6",
              lambda x: x ** 2 * (struve_k(1, x) - 2 / mp.pi), x_of_w_8_to_16, 16, -7.448074369843555e-19, 1.2421741372716892),
    ChebTable("STRUVE_K0_ABOVE_16", "x (H0(x) - Y0(x)), x >= 16, in w = 1024/x^2 - 2",
              lambda x: x * struve_k(0, x), x_of_w_above_16, 16, -7.697745732461313e-19, 1.2708136929441536),
    ChebTable("STRUVE_K1_ABOVE_16", "x^2 (H1(x) - Y1(x) - 2/pi), x >= 16, in w = 1024/x^2 - 2",
              lambda x: x ** 2 * (struve_k(1, x) - 2 / mp.pi), x_of_w_above_16, 16, -1.5192464924167686e-17, 1.266075776467622),
]


def hankel_pq(n, x):
    """P_n(x) and Q_n(x) of Hankel's form J_n = sqrt(2/(pi x)) (P cos chi - Q sin chi),
    Y_n = sqrt(2/(pi x)) (P sin chi + Q cos chi), chi = x - (n/2 + 1/4) pi."""
    with mp.extradps(20):
        chi = x - (mp.mpf(n) / 2 + mp.mpf(1) / 4) * mp.pi
        j, y = mp.besselj(n, x), mp.bessely(n, x)
        r = mp.sqrt(mp.pi * x / 2)
        return r * (j * mp.cos(chi) + y * mp.sin(chi)), r * (y * mp.cos(chi) - j * mp.sin(chi))


def x_of_w_above_8(w):
    return 16 / mp.sqrt(w + 2)


TABLES += [
    ChebTable("STRUVE_P0", "P0(x), x >= 8, in w = 256/x^2 - 2", lambda x: hankel_pq(0, x)[0], x_of_w_above_8, 16, -1.1062036496829717e-19, 1.9989206986950374),
    ChebTable("STRUVE_Q0", "x Q0(x), x >= 8, in w = 256/x^2 - 2", lambda x: x * hankel_pq(0, x)[1], x_of_w_above_8, 16, 1.0473158973776097e-18, -0.24889367368539214),
    ChebTable("STRUVE_P1", "P1(x), x >= 8, in w = 256/x^2 - 2", lambda x: hankel_pq(1, x)[0], x_of_w_above_8, 16, 1.165057175571149e-19, 2.0018060817200274),
    ChebTable("STRUVE_Q1", "x Q1(x), x >= 8, in w = 256/x^2 - 2", lambda x: x * hankel_pq(1, x)[1], x_of_w_above_8, 16, -1.101261718787959e-18, 0.7484445931125652),
]
