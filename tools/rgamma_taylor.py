#!/usr/bin/python3
"""Prints the Taylor coefficients of 1/Gamma(1 + z) about z = 0 as a C++ table.

1/Gamma(1 + z) = sum_k c_k z^k is entire; c_0 = 1, c_1 = Euler's gamma. Temme's series for the
Bessel functions of the second kind needs the even and odd parts of this function at
|z| <= 1/2, where terms up to z^25 reach below 2^-60 of the leading one. The coefficients are
the derivatives at 0 computed by mpmath at 60 digits, printed with 17 significant digits.

usage: /usr/bin/python3 tools/rgamma_taylor.py [COUNT]   (default 26 coefficients)
"""
import sys

from mpmath import mp


def main(argv):
    count = int(argv[0]) if argv else 26
    mp.dps = 60
    coefficients = mp.taylor(lambda z: mp.rgamma(1 + z), 0, count - 1)
    print("// Taylor coefficients c_0 ... c_%d of 1/Gamma(1 + z), from tools/rgamma_taylor.py."
          % (count - 1))
    print("constexpr double RGAMMA_TAYLOR[] = {")
    for c in coefficients:
        print("    %s," % mp.nstr(c, 17, min_fixed=0, max_fixed=0).replace("e", "e"))
    print("};")


if __name__ == "__main__":
    main(sys.argv[1:])
