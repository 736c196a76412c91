#!/usr/bin/python3
"""Prints the Taylor coefficients of 1/Gamma(1+t) about t = 0, the table kRecipGammaTaylor of
mathlib/hypergeometric/hyp2f1_limit.cpp, as C++ hex-float literals with their decimal values.

The function is entire; its coefficients fall faster than geometrically, and the table keeps
every one down to the first below 2^-64 (1/Gamma(1+t) for |t| <= 1 to well under an ulp).

usage: /usr/bin/python3 tools/hyp2f1_rgamma_taylor.py
"""
import mpmath


def main():
    mpmath.mp.dps = 60
    coefficients = mpmath.taylor(lambda t: 1 / mpmath.gamma(1 + t), 0, 40)
    kept = []
    for c in coefficients:
        kept.append(c)
        if len(kept) > 2 and abs(c) < mpmath.mpf(2) ** -64:
            break
    print("// %d coefficients of t^0 ... t^%d" % (len(kept), len(kept) - 1))
    for k, c in enumerate(kept):
        print("    %s,  // %s" % (float(c).hex(), mpmath.nstr(c, 20)))


if __name__ == "__main__":
    main()
