#!/usr/bin/python3
"""Tables of the sources that are the doubles nearest exact values, printed as C++ initialisers,
and a check of the committed tables against them.

  pow_T         T in mathlib/elementary/pow.cpp: 2^(-k/16), k = 0 ... 16
  pow_U         U in mathlib/elementary/pow.cpp: 2^(-j/8) - T[2j], j = 0 ... 8 (the low parts)
  psi_series    PSI_SERIES in mathlib/gamma/psi.cpp: B(2k)/(2k), k = 7 down to 1
  factorials    FACTORIALS in mathlib/integrals/hyperbolic_sine_cosine_integrals.cpp: 15! ... 0!

--check also reads the tables that tools/debye_polynomials.py prints (DEBYE_U, EXP_TAYLOR and
ATAN_TAYLOR of mathlib/bessel/jn_uniform.cpp) from its output and compares them the same way.

usage: /usr/bin/python3 tools/exact_tables.py TABLE     print the table's initialiser lines
       /usr/bin/python3 tools/exact_tables.py --check   fail on any committed value that differs
"""
import math
import os
import re
import subprocess
import sys
from fractions import Fraction

import mpmath

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def pow_t():
    with mpmath.workdps(40):
        return [float(mpmath.mpf(2) ** (mpmath.mpf(-k) / 16)) for k in range(17)]


def pow_u():
    t = pow_t()
    with mpmath.workdps(40):
        return [float(mpmath.mpf(2) ** (mpmath.mpf(-j) / 8) - t[2 * j]) for j in range(9)]


def psi_series():
    return [float(Fraction(*mpmath.bernfrac(2 * k)) / (2 * k)) for k in range(7, 0, -1)]


def factorials():
    return [float(math.factorial(k)) for k in range(15, -1, -1)]


# name: (source file, array, the doubles)
TABLES = {
    "pow_T": ("mathlib/elementary/pow.cpp", "T", pow_t),
    "pow_U": ("mathlib/elementary/pow.cpp", "U", pow_u),
    "psi_series": ("mathlib/gamma/psi.cpp", "PSI_SERIES", psi_series),
    "factorials": ("mathlib/integrals/hyperbolic_sine_cosine_integrals.cpp", "FACTORIALS", factorials),
}

# Tables another generator prints whole: (command, source file, arrays).
PRINTED = [
    (["tools/debye_polynomials.py", "12"], "mathlib/bessel/jn_uniform.cpp",
     ["DEBYE_U", "EXP_TAYLOR", "ATAN_TAYLOR"]),
]


def literals(text, array, where):
    """The numeric literals of `array`'s initialiser in C++ text (comments and braces dropped)."""
    m = re.search(r"\b%s\[\d*\]\s*=\s*\{(.*?)\};" % re.escape(array), text, re.S)
    if not m:
        raise SystemExit("%s: no table %s" % (where, array))
    body = re.sub(r"//[^\n]*", "", m.group(1)).replace("{", " ").replace("}", " ")
    return [t.strip() for t in body.split(",") if t.strip()]


def value(literal):
    text = literal.rstrip("lLfF")
    return float.fromhex(text) if "0x" in text.lower() else float(text)


def compare(want, have, where):
    if len(want) != len(have):
        return ["%s: %d entries, the generator gives %d" % (where, len(have), len(want))]
    return ["%s[%d]: %s, the generator gives %r" % (where, k, h, w)
            for k, (w, h) in enumerate(zip(want, have)) if value(h) != w]


def check():
    bad = []
    for name, (path, array, make) in TABLES.items():
        source = open(os.path.join(ROOT, path)).read()
        bad += compare(make(), literals(source, array, path), "%s %s" % (path, array))
    for command, path, arrays in PRINTED:
        out = subprocess.run(["/usr/bin/python3"] + [os.path.join(ROOT, command[0])] + command[1:],
                             check=True, capture_output=True, text=True).stdout
        source = open(os.path.join(ROOT, path)).read()
        for array in arrays:
            want = [value(t) for t in literals(out, array, command[0])]
            bad += compare(want, literals(source, array, path), "%s %s" % (path, array))
    if bad:
        sys.exit("\n".join(bad))
    print("%d exact tables agree with their generators" %
          (len(TABLES) + sum(len(a) for _, _, a in PRINTED)))


def main(argv):
    if argv == ["--check"]:
        return check()
    if len(argv) != 1 or argv[0] not in TABLES:
        sys.exit(__doc__)
    path, array, make = TABLES[argv[0]]
    print("// %s in %s, from tools/exact_tables.py %s" % (array, path, argv[0]))
    for v in make():
        print("    %r," % v)


if __name__ == "__main__":
    main(sys.argv[1:])
