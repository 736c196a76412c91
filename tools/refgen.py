#!/usr/bin/python3
"""Writes the reference tables under tests/data from the table lists in tools/refdata/*.py.

Each table is a text file of cases: the arguments as exact doubles (hex floats) and the true
function value, computed with mpmath at 50 significant digits (or more where a table asks),
printed to 30 significant digits. Arguments are drawn from a random generator seeded by the
table's name, so every run regenerates the same files bit for bit.

usage: /usr/bin/python3 tools/refgen.py [--check] [TABLE ...]
  TABLE   write only these tables (default: all)
  --check write nothing; report tables whose file differs from what would be written
"""
import importlib.util
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from reflib import render  # noqa: E402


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


def main(argv):
    check = "--check" in argv
    wanted = [a for a in argv if not a.startswith("--")]
    tables = load_tables()
    if wanted:
        unknown = set(wanted) - {t.name for t in tables}
        if unknown:
            sys.exit("unknown tables: " + ", ".join(sorted(unknown)))
        tables = [t for t in tables if t.name in wanted]
    stale = []
    for table in tables:
        path = os.path.join(ROOT, "tests", "data", table.name + ".tsv")
        text = render(table)
        old = open(path).read() if os.path.exists(path) else None
        if check:
            if old != text:
                stale.append(table.name)
        elif old != text:
            with open(path, "w") as out:
                out.write(text)
            print("wrote", path)
    if stale:
        sys.exit("differ from the generator: " + ", ".join(stale))


if __name__ == "__main__":
    main(sys.argv[1:])
