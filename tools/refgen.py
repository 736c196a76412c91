#!/usr/bin/python3
"""Writes the reference tables under tests/data from the table lists in tools/refdata/*.py.

Each table is a text file of cases: the arguments as exact doubles (hex floats) and the true
function value, computed with mpmath at 50 significant digits (or more where a table asks),
printed to 30 significant digits. Arguments are drawn from a random generator seeded by the
table's name, so every run regenerates the same files bit for bit.

usage: /usr/bin/python3 tools/refgen.py [--check [--rows N]] [--jobs N] [TABLE ...]
  TABLE     write (or check) only these tables (default: all)
  --check   write nothing; fail, naming them, on tables whose committed file differs from what
            the generator gives: other arguments, another number of cases, or a true value
            that differs beyond 1e-25 relative (the mpmath version in the header is not compared)
  --rows N  with --check: compare every row's arguments, but recompute the true values of only N
            rows of each table, spread evenly over it (a bounded check for CI)
  --jobs N  tables computed in parallel (default: every core)
"""
import argparse
import importlib.util
import multiprocessing
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from mpmath import mp  # noqa: E402

import mpmath  # noqa: E402

from reflib import DIGITS, render  # noqa: E402

TOLERANCE = mp.mpf("1e-25")  # relative: far below the 30 printed digits' last place


def load_tables():
    tables = []
    folder = os.path.join(ROOT, "tools", "refdata")
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".py") or file.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location("refdata_" + file[:-3], os.path.join(folder, file))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        tables.extend(module.TABLES)
    names = [t.name for t in tables]
    duplicated = {n for n in names if names.count(n) > 1}
    if duplicated:
        sys.exit("duplicated table names: " + ", ".join(sorted(duplicated)))
    return tables


def data_rows(text):
    return [line.split("\t") for line in text.splitlines() if line and not line.startswith("#")]


def same_values(old, new):
    """The two renderings hold the same arguments and, within TOLERANCE, the same values."""
    a, b = data_rows(old), data_rows(new)
    if len(a) != len(b):
        return False
    for x, y in zip(a, b):
        if x[:-1] != y[:-1]:
            return False
        if x[-1] != y[-1]:
            u, v = mp.mpf(x[-1]), mp.mpf(y[-1])
            if abs(u - v) > TOLERANCE * max(abs(u), abs(v)):
                return False
    return True


def path_of(table):
    return os.path.join(ROOT, "tests", "data", table.name + ".tsv")


TABLES = []  # set before the workers fork: tables hold lambdas, which do not pickle


def sampled_check(table, old, rows):
    """The committed file holds the generator's arguments on every row and, on `rows` rows
    spread over it, its true values within TOLERANCE."""
    cases = table.cases()
    data = data_rows(old)
    if len(cases) != len(data):
        return False
    for args, row in zip(cases, data):
        if [a.hex() for a in args] != row[:-1]:
            return False
    step = max(1, len(cases) // max(1, rows))
    for i in sorted(set(list(range(0, len(cases), step)) + [len(cases) - 1])):
        with mpmath.workdps(table.dps):
            value = table.func(*[mp.mpf(a) for a in cases[i]])
            text = mpmath.nstr(mpmath.mpf(value), DIGITS, min_fixed=1, max_fixed=0)
        old_value = data[i][-1]
        if text != old_value:
            u, v = mp.mpf(text), mp.mpf(old_value)
            if abs(u - v) > TOLERANCE * max(abs(u), abs(v)):
                return False
    return True


ROWS = [0]  # --rows, set before the workers fork


def process(job):
    """(index into TABLES, check) -> (name, status): status is "same", "wrote" or "differs"."""
    index, check = job
    table = TABLES[index]
    path = path_of(table)
    if check and ROWS[0] > 0:
        old = open(path).read() if os.path.exists(path) else ""
        return table.name, "same" if sampled_check(table, old, ROWS[0]) else "differs"
    text = render(table)
    old = open(path).read() if os.path.exists(path) else None
    if old == text or (check and old is not None and same_values(old, text)):
        return table.name, "same"
    if check:
        return table.name, "differs"
    with open(path, "w") as out:
        out.write(text)
    return table.name, "wrote"


def main(argv):
    parser = argparse.ArgumentParser(description="Writes or checks the reference tables.")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--rows", type=int, default=0, help="with --check: values of N rows")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="tables in parallel")
    parser.add_argument("tables", nargs="*", metavar="TABLE")
    args = parser.parse_args(argv)
    tables = load_tables()
    if args.tables:
        unknown = set(args.tables) - {t.name for t in tables}
        if unknown:
            sys.exit("unknown tables: " + ", ".join(sorted(unknown)))
        tables = [t for t in tables if t.name in args.tables]
    # The slowest tables first, so that the pool's last workers are not left with them.
    tables.sort(key=lambda t: -t.n * t.dps)
    TABLES[:] = tables
    ROWS[0] = args.rows if args.check else 0
    jobs = [(i, args.check) for i in range(len(tables))]
    with multiprocessing.get_context("fork").Pool(max(1, args.jobs)) as pool:
        results = pool.map(process, jobs, chunksize=1)
    stale = sorted(name for name, status in results if status == "differs")
    for name, status in sorted(results):
        if status == "wrote":
            print("wrote", path_of(next(t for t in tables if t.name == name)))
    if stale:
        sys.exit("differ from the generator: " + ", ".join(stale))
    if args.check:
        print("%d tables agree with the generator" % len(results))


if __name__ == "__main__":
    main(sys.argv[1:])
