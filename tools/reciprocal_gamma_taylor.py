#!/usr/bin/python3
"""Prints the Taylor coefficients g_k of 1/Gamma(1 + z) = sum g_k z^k about z = 0 (g_0 = 1,
g_1 = Euler's gamma), computed with mpmath at 50 digits, as the long double table
RECIPROCAL_GAMMA of mathlib/bessel/iv_kernels.cpp (highest power first, 21 significant digits,
enough for the 64-bit significand). For |z| <= 1/2 the terms beyond k = 25 are below 2^-80.

usage: /usr/bin/python3 tools/reciprocal_gamma_taylor.py
"""
import mpmath

mpmath.mp.dps = 50
coefficients = mpmath.taylor(lambda z: mpmath.rgamma(1 + z), 0, 25)
for k in range(len(coefficients) - 1, -1, -1):
    print("    %sL,  // g_%d" % (mpmath.nstr(coefficients[k], 21, min_fixed=-2, max_fixed=0), k))
