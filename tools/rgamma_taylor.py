#!/usr/bin/python3
"""The Taylor coefficients of 1/Gamma(1 + z) about z = 0, for the three tables that use them.

1/Gamma(1 + z) = sum_k g_k z^k is entire; g_0 = 1, g_1 = Euler's gamma. The coefficients are
the derivatives at 0 computed by mpmath at 60 digits. Each table keeps the format and length its
routine needs:

  jv_steed      RGAMMA_TAYLOR in mathlib/bessel/jv_steed.cpp: doubles, g_0 ... g_25, 17
                significant digits (Temme's series for Y_v needs the even and odd parts at
                |z| <= 1/2, where terms up to z^25 reach below 2^-60 of the leading one)
  iv_kernels    RECIPROCAL_GAMMA in mathlib/bessel/iv_kernels.cpp: long doubles, g_25 ... g_0
                (highest power first), 21 significant digits, enough for the 64-bit significand
  kv_kernels    RGAMMA_TAYLOR_K in mathlib/bessel/kv_kernels.cpp: long doubles, g_0 ... g_25,
                21 significant digits (K's own parts of 1/Gamma(1 +- mu), the terms from z^4 on
                summed in double)
  hyp2f1_limit  kRecipGammaTaylor in mathlib/hypergeometric/hyp2f1_limit.cpp: doubles as hex
                floats, g_0 up to the first coefficient below 2^-64 (1/Gamma(1 + t) for |t| <= 1
                to well under an ulp)

usage: /usr/bin/python3 tools/rgamma_taylor.py TABLE     print the table's initialiser lines
       /usr/bin/python3 tools/rgamma_taylor.py --check   read each table from its source file and
                                                        fail on any value that differs
"""
import os
import re
import sys

import mpmath

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DPS = 60
COUNT = 41  # computed; each table keeps what it needs


def coefficients():
    with mpmath.workdps(DPS):
        return mpmath.taylor(lambda z: mpmath.rgamma(1 + z), 0, COUNT - 1)


def jv_steed(g):
    return [mpmath.nstr(c, 17, min_fixed=0, max_fixed=0) for c in g[:26]]


def iv_kernels(g):
    return [mpmath.nstr(c, 21, min_fixed=-2, max_fixed=0) + "L" for c in reversed(g[:26])]


def kv_kernels(g):
    return [mpmath.nstr(c, 21, min_fixed=-2, max_fixed=0) + "L" for c in g[:26]]


def hyp2f1_limit(g):
    kept = []
    for c in g:
        kept.append(c)
        if len(kept) > 2 and abs(c) < mpmath.mpf(2) ** -64:
            break
    return [float(c).hex() for c in kept]


# name: (source file, array, literals from the coefficients, trailing comment of entry k)
TABLES = {
    "jv_steed": ("mathlib/bessel/jv_steed.cpp", "RGAMMA_TAYLOR", jv_steed, None),
    "iv_kernels": ("mathlib/bessel/iv_kernels.cpp", "RECIPROCAL_GAMMA", iv_kernels,
                   lambda k, n: "g_%d" % (n - 1 - k)),
    "kv_kernels": ("mathlib/bessel/kv_kernels.cpp", "RGAMMA_TAYLOR_K", kv_kernels,
                   lambda k, n: "g_%d" % k),
    "hyp2f1_limit": ("mathlib/hypergeometric/hyp2f1_limit.cpp", "kRecipGammaTaylor", hyp2f1_limit,
                     None),
}


def value(literal):
    """The exact value a C++ floating literal denotes before rounding to its type (an mpf)."""
    text = literal.rstrip("lLfF")
    with mpmath.workdps(DPS):
        if "0x" in text.lower():
            return mpmath.mpf(float.fromhex(text))
        return mpmath.mpf(text)


def committed(path, array):
    """The literals of `array`'s initialiser in the source file, comments stripped."""
    source = open(os.path.join(ROOT, path)).read()
    m = re.search(r"\b%s\[\]\s*=\s*\{(.*?)\};" % re.escape(array), source, re.S)
    if not m:
        raise SystemExit("%s: no table %s" % (path, array))
    body = re.sub(r"//[^\n]*", "", m.group(1))
    return [t.strip() for t in body.split(",") if t.strip()]


def check():
    g = coefficients()
    bad = []
    for name, (path, array, make, _) in TABLES.items():
        want, have = make(g), committed(path, array)
        if len(want) != len(have):
            bad.append("%s %s: %d entries, the generator gives %d" % (path, array, len(have), len(want)))
            continue
        for k, (w, h) in enumerate(zip(want, have)):
            if value(w) != value(h):
                bad.append("%s %s[%d]: %s, the generator gives %s" % (path, array, k, h, w))
    if bad:
        sys.exit("\n".join(bad))
    print("%d tables of 1/Gamma(1 + z) agree with the generator" % len(TABLES))


def main(argv):
    if argv == ["--check"]:
        return check()
    if len(argv) != 1 or argv[0] not in TABLES:
        sys.exit(__doc__)
    path, array, make, comment = TABLES[argv[0]]
    literals = make(coefficients())
    print("// %s in %s, from tools/rgamma_taylor.py %s" % (array, path, argv[0]))
    for k, text in enumerate(literals):
        print("    %s,%s" % (text, ("  // " + comment(k, len(literals))) if comment else ""))


if __name__ == "__main__":
    main(sys.argv[1:])
