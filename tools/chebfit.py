#!/usr/bin/python3
"""Fits the library's Chebyshev coefficient tables and prints them as C++ source.

A table is the expansion f(x) = c0/2 + c1 T1(t) + ... + c(n-1) T(n-1)(t) of a stated function
over a stated interval, where t = w/2 and w is the table's series argument in [-2, 2] (the form
ChebEval evaluates). The coefficients are computed with mpmath at 60 digits by Chebyshev-Gauss
quadrature on 400 nodes, c_k = (2/N) sum_j f(x(t_j)) T_k(t_j) with t_j = cos(pi (j + 1/2) / N),
which is exact for the expansion to far below double precision for these smooth functions.

The table definitions live in tools/chebdata/*.py: each module defines TABLES, a list of ChebTable.
Every table states the first and last values it must keep (its highest-order and zero-order
coefficients, as given); the fit must reproduce the given last value to within a couple of units
of its last digit and the given first value to eight significant digits, which shows that it
computes the intended expansion. The printed table keeps the given first and last values.

usage: /usr/bin/python3 tools/chebfit.py [--check] [--jobs N] [TABLE ...]
  TABLE     print (or check) only these tables (default: all)
  --check   print nothing; fail, naming them, on tables whose coefficients in the library's
            sources (the array of the table's name under mathlib/) are not the fitted doubles
  --jobs N  tables fitted in parallel (default: every core)
"""
import argparse
import importlib.util
import multiprocessing
import os
import re
import sys

import mpmath
from mpmath import mp

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NODES = 400
DPS = 60


class ChebTable:
    """name: the C++ array; title: what it approximates, for the comment;
    func(x): the function on mpmath numbers; x_of_w(w): the point x where the series argument
    is w in [-2, 2]; length: number of coefficients; first, last: the given stored values."""

    def __init__(self, name, title, func, x_of_w, length, first, last):
        self.name, self.title, self.func, self.x_of_w = name, title, func, x_of_w
        self.length, self.first, self.last = length, first, last


def fit(table):
    """The coefficients c0..c(n-1) in mpmath precision."""
    with mpmath.workdps(DPS):
        n = NODES
        thetas = [mp.pi * (j + mp.mpf(1) / 2) / n for j in range(n)]
        values = [table.func(table.x_of_w(2 * mp.cos(th))) for th in thetas]
        return [2 * mp.fsum(v * mp.cos(k * th) for v, th in zip(values, thetas)) / n
                for k in range(table.length)]


def shortest(x):
    """The shortest decimal that reads back as the same double."""
    return repr(float(x))


def check(table, coefficients):
    """Problems with the fit against the given first and last values, as text lines."""
    problems = []
    # The last (zero-order) value must agree to within a couple of units of its last digit.
    mantissa = repr(table.last).split("e")[0].lstrip("-")
    digits = len(mantissa.replace(".", "").lstrip("0"))
    unit = mp.mpf(10) ** (mp.floor(mp.log10(abs(table.last))) - digits + 1)
    if abs(coefficients[0] - table.last) > 2.5 * unit:
        problems.append("last value: fitted %s, given %r" % (mpmath.nstr(coefficients[0], 20), table.last))
    # The first (highest-order) value, tiny, must agree to eight significant digits.
    if abs(coefficients[-1] - table.first) > 1e-8 * abs(table.first):
        problems.append("first value: fitted %s, given %r" % (mpmath.nstr(coefficients[-1], 20), table.first))
    return problems


def render(table, coefficients):
    stored = [shortest(c) for c in reversed(coefficients)]  # highest order first
    stored[0], stored[-1] = repr(table.first), repr(table.last)
    lines = ["// %s; %d terms, fitted by tools/chebfit.py." % (table.title, table.length),
             "constexpr double %s[%d] = {" % (table.name, table.length)]
    for i in range(0, len(stored), 3):
        lines.append("    " + " ".join(s + "," for s in stored[i:i + 3]))
    lines.append("};")
    return "\n".join(lines)


def load_tables():
    tables = []
    folder = os.path.join(ROOT, "tools", "chebdata")
    for file in sorted(os.listdir(folder)):
        if file.endswith(".py") and not file.startswith("_"):
            spec = importlib.util.spec_from_file_location("chebdata_" + file[:-3], os.path.join(folder, file))
            module = importlib.util.module_from_spec(spec)
            sys.path.insert(0, os.path.join(ROOT, "tools"))
            spec.loader.exec_module(module)
            tables.extend(module.TABLES)
    return tables


def stored_in_sources(name):
    """The doubles of the array `name` in the library's sources, or None if it is not there."""
    pattern = re.compile(r"constexpr double %s\[\d*\] = \{([^}]*)\};" % re.escape(name))
    for folder, _, files in os.walk(os.path.join(ROOT, "mathlib")):
        for file in files:
            if file.endswith(".cpp") or file.endswith(".h"):
                match = pattern.search(open(os.path.join(folder, file)).read())
                if match:
                    body = re.sub(r"//[^\n]*", "", match.group(1))
                    return [float(v) for v in body.replace(",", " ").split()]
    return None


TABLES = []  # set before the workers fork: tables hold lambdas, which do not pickle


def fit_one(index):
    table = TABLES[index]
    coefficients = fit(table)
    return check(table, coefficients), render(table, coefficients)


def main(argv):
    parser = argparse.ArgumentParser(description="Fits or checks the Chebyshev tables.")
    parser.add_argument("--check", action="store_true", help="compare with the sources")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="tables in parallel")
    parser.add_argument("tables", nargs="*", metavar="TABLE")
    args = parser.parse_args(argv)
    tables = load_tables()
    if args.tables:
        unknown = set(args.tables) - {t.name for t in tables}
        if unknown:
            sys.exit("unknown tables: " + ", ".join(sorted(unknown)))
        tables = [t for t in tables if t.name in args.tables]
    TABLES[:] = tables
    with multiprocessing.get_context("fork").Pool(max(1, args.jobs)) as pool:
        results = pool.map(fit_one, range(len(tables)), chunksize=1)
    failed = False
    for table, (problems, text) in zip(tables, results):
        for problem in problems:
            print("%s: %s" % (table.name, problem), file=sys.stderr)
            failed = True
        if args.check:
            fitted = [float(v) for v in re.search(r"\{([^}]*)\}", text).group(1).replace(",", " ").split()]
            if stored_in_sources(table.name) != fitted:
                print("%s: the sources do not hold the fitted coefficients" % table.name, file=sys.stderr)
                failed = True
        else:
            print(text)
            print()
    if args.check and not failed:
        print("%d Chebyshev tables agree with the fit" % len(tables))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main(sys.argv[1:])
