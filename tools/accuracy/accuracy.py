#!/usr/bin/python3
"""The accuracy report: sfcalc's error, and that of each peer library, on the segments of
segments.py against mpmath references (truth.py), written to docs/ACCURACY.md with one plot per
function under docs/accuracy/.

    /usr/bin/python3 tools/accuracy/accuracy.py [--jobs N] [--functions A,B,...] [--no-plots]

Steps: build the harness (tools/accuracy/harness, its own CMake project, in the cache folder),
draw the points, compute the missing references in parallel (cached per segment under
~/.cache/sfcalc-accuracy, keyed by a hash of the points, truth.py and the mpmath version), run
the harness on every segment, and write the report.
"""
import argparse
import concurrent.futures
import datetime
import hashlib
import json
import math
import multiprocessing
import os
import pickle
import re
import shutil
import platform
import subprocess
import sys
import time

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import segments  # noqa: E402
import truth  # noqa: E402

IMPLEMENTATIONS = ["sfcalc", "libm", "libstdc++", "GSL", "Boost", "Boost (no promotion)"]
PEERS = IMPLEMENTATIONS[1:]
CHUNK = 50
HARNESS_TIME_LIMIT = 900  # seconds for one segment


def log(*a):
    print(*a, file=sys.stderr, flush=True)


# ---------------------------------------------------------------------------------------------
# References

def segment_key(function, args):
    h = hashlib.sha256()
    h.update(truth.digest(function).encode())
    h.update(function.encode())
    h.update(args.tobytes())
    return h.hexdigest()[:32]


def _reference_chunk(task):
    function, key, start, rows = task
    return key, start, [truth.reference(function, tuple(r)) for r in rows]


def compute_references(work, jobs, cache):
    """work: list of (function, key, args); fills the cache with the missing ones."""
    tasks, pending = [], {}
    for function, key, args in work:
        path = os.path.join(cache, "refs", key + ".pickle")
        if os.path.exists(path):
            continue
        pending[key] = (function, args, [None] * len(args))
        for start in range(0, len(args), CHUNK):
            tasks.append((function, key, start, args[start:start + CHUNK].tolist()))
    if not tasks:
        return 0
    log("references: %d points in %d segments, %d processes" % (
        sum(len(p[1]) for p in pending.values()), len(pending), jobs))
    # The slow chunks (special functions of large orders) first, so that they do not end last.
    tasks.sort(key=lambda t: t[0] in truth.SLOW_REFERENCES, reverse=True)
    os.makedirs(os.path.join(cache, "refs"), exist_ok=True)
    left = {k: math.ceil(len(p[1]) / CHUNK) for k, p in pending.items()}
    done, t0 = 0, time.time()
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        for key, start, results in pool.imap_unordered(_reference_chunk, tasks):
            pending[key][2][start:start + len(results)] = results
            left[key] -= 1
            done += 1
            if left[key] == 0:
                _store(cache, key, pending[key][2])
            if done % 200 == 0 or done == len(tasks):
                log("  %d/%d chunks, %.0f s" % (done, len(tasks), time.time() - t0))
    return len(pending)


def _store(cache, key, results):
    status = np.array([r[0] == "ok" for r in results], dtype=bool)
    data = {
        "ok": status,
        "k": np.array([r[1] for r in results], dtype=np.int64),
        "th": np.array([r[2] for r in results], dtype=np.float64),
        "tl": np.array([r[3] for r in results], dtype=np.float64),
        "t": np.array([r[4] for r in results], dtype=np.float64),
        "notes": {i: r[5] for i, r in enumerate(results) if r[0] != "ok"},
    }
    path = os.path.join(cache, "refs", key + ".pickle")
    with open(path + ".tmp", "wb") as f:
        pickle.dump(data, f)
    os.replace(path + ".tmp", path)


def load_reference(cache, key):
    with open(os.path.join(cache, "refs", key + ".pickle"), "rb") as f:
        return pickle.load(f)


# ---------------------------------------------------------------------------------------------
# Harness

def build_harness(cache, jobs):
    # One build folder per source tree: a CMake folder belongs to the sources it was made from.
    tree = hashlib.sha256(os.path.realpath(HERE).encode()).hexdigest()[:12]
    build = os.path.join(cache, "build-harness-" + tree)
    subprocess.run(["cmake", "-S", os.path.join(HERE, "harness"), "-B", build, "-DCMAKE_BUILD_TYPE=Release"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "-j%d" % min(jobs, 8)], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build, "harness")


def run_harness(harness, function, args, folder, tag):
    inp = os.path.join(folder, tag + ".in")
    out = os.path.join(folder, tag + ".out")
    args.astype("<f8").tofile(inp)
    try:
        subprocess.run([harness, function, inp, out], check=True, timeout=HARNESS_TIME_LIMIT)
    except subprocess.TimeoutExpired:
        sys.exit("harness: %s took more than %d s on segment %s (a peer that never returns?)" % (
            function, HARNESS_TIME_LIMIT, tag))
    raw = open(out, "rb").read()
    count, impls = np.frombuffer(raw[:8], dtype=np.int32)
    pos = 8
    has, ns = [], []
    for _ in range(impls):
        has.append(raw[pos] == 1)
        ns.append(np.frombuffer(raw[pos + 1:pos + 9], dtype=np.float64)[0])
        pos += 9
    values = np.frombuffer(raw[pos:pos + 8 * count * impls], dtype=np.float64).reshape(impls, count)
    pos += 8 * count * impls
    reports = np.frombuffer(raw[pos:pos + count], dtype=np.int8)
    os.remove(inp)
    os.remove(out)
    return has, ns, values, reports


def harness_versions(harness):
    return {}


# ---------------------------------------------------------------------------------------------
# Measurement

def errors(values, ref):
    """Error of each result in units of 2^k; inf where the result is not finite (the truth is)."""
    with np.errstate(all="ignore"):
        scaled = np.ldexp(values, -ref["k"])
        err = np.abs((scaled - ref["th"]) - ref["tl"])
    err[~np.isfinite(values)] = np.inf
    return err


def stats(err, args, mask, reports=None):
    e = err[mask]
    n = int(mask.sum())
    if n == 0:
        return None
    finite = e[np.isfinite(e)]
    nonfinite = n - len(finite)
    if len(finite) == 0:
        s = {"n": n, "nonfinite": nonfinite, "missing": True}
        if reports is not None:
            s["reported"] = int((reports[mask] != 0).sum())
        return s
    i = int(np.argmax(np.where(np.isfinite(err) & mask, err, -1)))
    s = {
        "n": n,
        "nonfinite": nonfinite,
        "max": float(finite.max()),
        "mean": float(finite.max() * np.mean(finite / finite.max())) if finite.max() > 0 else 0.0,
        "p99": float(np.percentile(finite, 99)),
        "within1": float((e <= 1).mean()),
        "worst": [float(a) for a in args[i]],
        "missing": False,
    }
    if nonfinite:
        j = int(np.argmax(~np.isfinite(err) & mask))
        s["first_nonfinite"] = [float(a) for a in args[j]]
    if reports is not None:
        r = reports[mask]
        s["reported"] = int((r != 0).sum())
        s["ploss"] = int((r == 6).sum())
        s["tloss"] = int((r == 5).sum())
        unreported = e[r == 0]
        unreported = unreported if len(unreported) else np.array([0.0])
        s["max_unreported"] = float(unreported.max())
    return s


def measure_segment(function, seg, args, ref, has, ns, values, reports):
    ok = ref["ok"] & np.isfinite(ref["t"])
    overflow = ref["ok"] & ~np.isfinite(ref["t"])
    result = {"function": function, "segment": seg.name, "text": seg.text(), "points": len(args),
              "dropped": int((~ref["ok"]).sum()), "overflow_points": int(overflow.sum()),
              "drop_notes": sorted(set(ref["notes"].values()))[:5], "impl": {}}
    for k, name in enumerate(IMPLEMENTATIONS):
        if not has[k]:
            result["impl"][name] = None
            continue
        err = errors(values[k], ref)
        s = stats(err, args, ok, reports if k == 0 else None)
        if s is not None:
            s["ns"] = float(ns[k])
        result["impl"][name] = s
    return result, errors


# ---------------------------------------------------------------------------------------------
# Report

def fmt(v):
    if v is None:
        return "—"
    if v == math.inf:
        return "inf"
    if v >= 1e6:
        return "%.2e" % v
    if v >= 100:
        return "%.0f" % v
    if v >= 10:
        return "%.1f" % v
    return "%.2f" % v


def usable(s):
    return s is not None and not s.get("missing")


def best_peer(res):
    best = None
    for p in PEERS:
        s = res["impl"].get(p)
        if usable(s) and (best is None or (s["max"], s["nonfinite"]) < (best[1]["max"], best[1]["nonfinite"])):
            best = (p, s)
    return best


def fastest_peer(res):
    best = None
    for p in PEERS:
        s = res["impl"].get(p)
        if usable(s) and (best is None or s["ns"] < best[1]["ns"]):
            best = (p, s)
    return best


def sfcalc_key(s):
    """Order of badness of a segment for sfcalc: the worst error without a report first."""
    if not usable(s):
        return (-1, 0)  # no finite result at all: shown in its table, not taken as the worst
    return (max(s["max_unreported"], math.inf if s["nonfinite"] and s["reported"] < s["nonfinite"] else 0), s["max"])


def describe_args(a):
    return "(" + ", ".join("%.17g" % x for x in a) + ")"


def _segment_list(items, limit=4):
    if not items:
        return "—"
    shown = items[:limit]
    more = len(items) - len(shown)
    return "; ".join(shown) + ("; and %d more" % more if more > 0 else "")


def write_choice(w, by_function):
    """The summary a user choosing a library reads first: per function, sfcalc's worst figure,
    the segments where it is the most accurate, those where a peer is better (and by how much),
    and those where no peer has a finite result."""
    w("## Summary: which library where")
    w("")
    w("Errors are counted in units of the last place: one unit is the spacing of doubles at the true "
      "value (2^(⌊log2 |t|⌋ − 52)), so an error of at most 0.5 is a correctly rounded result and one "
      "below 1 a faithfully rounded one. Where a function has zeros (it oscillates or changes sign), relative "
      "error near a zero says nothing about the method, so the unit is the spacing of doubles at a "
      "scale E ≥ |t| fixed per function (the Bessel modulus, the amplitude 1 of the circular "
      "functions, |x f′(x)|; see the table of scales below). The accuracy contract bounds the error "
      "by 450 such units (about 1e-13 relative) on every listed segment, with or without a report; "
      "elsewhere a result is within 450, or carries a precision-loss report and is within 1e-8, or "
      "carries a total-loss report with the failure value. A figure above 450 among results without a "
      "report is therefore a region the contract does not list, or a fault.")
    w("")
    w("Per function: sfcalc's largest error anywhere measured among results without a report (with its "
      "segment; then the largest among results that carry a precision-loss or total-loss report, where "
      "larger); the segments where "
      "sfcalc is at least as accurate as every peer that has the function (or both are within half a "
      "unit); those where a peer is "
      "more accurate, by the ratio of sfcalc's max to the best peer's (largest first); and those "
      "where no peer gives a finite result.")
    w("")
    w("| function | sfcalc worst, no report (segment) | sfcalc most accurate on | a peer better on (sfcalc max / peer max) | sfcalc the only one on |")
    w("|---|---|---|---|---|")
    for function, rs in by_function.items():
        mine = [(r["impl"]["sfcalc"]["max_unreported"], r["segment"]) for r in rs if usable(r["impl"]["sfcalc"])]
        reported = [(r["impl"]["sfcalc"]["max"], r["segment"]) for r in rs if usable(r["impl"]["sfcalc"])]
        worst = ("%s (%s)" % (fmt(max(mine)[0]), max(mine)[1])) if mine else "no finite result"
        if mine and max(mine)[0] == 0:
            worst = "exact"
        if reported and mine and max(reported)[0] > max(mine)[0]:
            worst += "; %s with a report (%s)" % (fmt(max(reported)[0]), max(reported)[1])
        best_on, better, only = [], [], []
        for r in rs:
            s = r["impl"]["sfcalc"]
            b = best_peer(r)
            if b is None:
                only.append(r["segment"])
                continue
            if not usable(s):
                better.append((math.inf, "%s: %s %s, sfcalc no finite result" % (r["segment"], b[0], fmt(b[1]["max"]))))
                continue
            # Below half a unit both are correctly rounded as far as the figure tells: a tie.
            ratio = max(s["max"], 0.5) / max(b[1]["max"], 0.5)
            if s["max"] <= b[1]["max"] or ratio <= 1:
                best_on.append(r["segment"])
            else:
                better.append((ratio, "%s: %s %s vs %s (%.3gx)" % (
                    r["segment"], b[0], fmt(b[1]["max"]), fmt(s["max"]), ratio)))
        better.sort(key=lambda t: -t[0])
        n = len(rs)
        w("| %s | %s | %s | %s | %s |" % (
            function, worst,
            "all %d segments" % n if len(best_on) == n else _segment_list(best_on),
            _segment_list([t[1] for t in better], 3),
            "all %d segments" % n if len(only) == n else _segment_list(only)))


def write_report(results, out_dir, meta, plots):
    by_function = {}
    for r in results:
        by_function.setdefault(r["function"], []).append(r)
    lines = []
    w = lines.append
    w("# Accuracy of sfcalc beside the peer libraries")
    w("")
    w("Generated by `tools/accuracy/run` (`/usr/bin/python3 tools/accuracy/accuracy.py`) on %s; do not edit." % meta["date"])
    w("")
    w("Machine: %s, %s cores; %s. Versions: %s. sfcalc at %s." % (
        meta["cpu"], meta["cores"], meta["os"], ", ".join("%s %s" % kv for kv in meta["versions"].items()), meta["commit"]))
    w("")
    w("Run: %d functions, %d segments, %d points; %s; references for %d segments computed in this run "
      "(the rest from the cache); %d processes." % (
          len(by_function), len(results), sum(r["points"] for r in results), meta["timing"],
          meta["computed"], meta["jobs"]))
    w("")
    w("Made from commit %s, library sources sha256 %s (mathlib/ and include/sfcalc/; "
      "`scripts/check_report_stamp.sh` fails when the sources differ). The figures per routine and "
      "segment are in [accuracy/figures.tsv](accuracy/figures.tsv); the manifest's accuracy field and "
      "the public header's \"Measured:\" lines are written from them." % (meta["commit"], meta["stamp"]))
    w("")
    write_choice(w, by_function)
    w("")
    w("## How to read it")
    w("")
    w("- Errors are in the units of the accuracy contract: |computed − t| / 2^(⌊log2 E⌋ − 52), with t the "
      "mpmath reference and E the scale of the table below (E = |t|, so one ULP of the true value, "
      "except where a function has zeros). The contract's bound is 450.")
    w("- References: mpmath %s; " % meta["versions"]["mpmath"] + truth.REFERENCE_NOTE)
    w("- Per segment and implementation: max, mean and 99th percentile of the error, the share of results "
      "within 1 unit, the number of NaN or infinite results where the truth is finite (non-finite errors "
      "are left out of max/mean/p99 and counted in \"NaN/inf\"), the mean time per call over the segment's "
      "points (measured by the harness, a rough figure: the speed report is docs/PERFORMANCE.md) and the "
      "argument of the largest error. For sfcalc also: how many results carry a report "
      "(math_error_text set: PLOSS partial, TLOSS total loss of precision, or another kind) and the largest "
      "error among results that carry none (\"max, no report\").")
    w("- \"—\": the peer lacks the function, or gives no finite result on the segment. Peers: libm (glibc), "
      "libstdc++'s special functions (C++17 and the __gnu_cxx hypergeometric extensions), GSL, Boost.Math "
      "with its default policy of promoting double to long double internally, and Boost.Math with that "
      "promotion off. Error handling is off in all of them (GSL's handler off, Boost's errno policy, "
      "libstdc++'s throws caught), so a failure is a value.")
    w("")
    w("### Scales")
    w("")
    w("| function | E |")
    w("|---|---|")
    for f, e in truth.SCALE_TABLE:
        w("| %s | %s |" % (f, e))
    w("")
    w("### Peer conventions")
    w("")
    for line in meta["conventions"]:
        w("- " + line)
    w("")
    w("## Worst segments and gaps")
    w("")
    w("Per function, sfcalc's worst segment (the one with the largest error among results without a report), "
      "the most accurate peer on that segment and the fastest peer there with its accuracy; \"gap\" is sfcalc's "
      "max among results without a report over the best peer's max, on the segment where that ratio is largest. Peers lacking the function "
      "on a segment (\"—\") are counted in the last column.")
    w("")
    w("| function | sfcalc worst segment | sfcalc max (max without a report) | best peer there | fastest peer there | largest gap to the best peer | segments without a peer |")
    w("|---|---|---|---|---|---|---|")
    gaps = []
    for function, rs in by_function.items():
        worst = max(rs, key=lambda r: sfcalc_key(r["impl"]["sfcalc"]))
        s = worst["impl"]["sfcalc"]
        bp, fp = best_peer(worst), fastest_peer(worst)
        gap, gap_seg = 0.0, None
        without = 0
        for r in rs:
            b = best_peer(r)
            ss = r["impl"]["sfcalc"]
            if b is None:
                without += 1
                continue
            if usable(ss):
                mine = ss["max_unreported"]
                ratio = max(mine, 0.5) / max(b[1]["max"], 0.5)
                if ratio > gap:
                    gap, gap_seg = ratio, (r["segment"], mine, b[0], b[1]["max"])
        gaps.append((gap, function, gap_seg))
        w("| %s | %s | %s (%s) | %s | %s | %s | %d of %d |" % (
            function, worst["segment"], fmt(s["max"]) if usable(s) else "—",
            fmt(s["max_unreported"]) if usable(s) else "—",
            "%s %s" % (bp[0], fmt(bp[1]["max"])) if bp else "—",
            "%s %s (%.0f ns)" % (fp[0], fmt(fp[1]["max"]), fp[1]["ns"]) if fp else "—",
            ("%.3gx on %s" % (gap, gap_seg[0])) if gap_seg else "—", without, len(rs)))
    w("")
    gaps.sort(key=lambda g: -g[0])
    w("Largest gaps to the best peer:")
    w("")
    for gap, function, seg in gaps[:5]:
        if seg:
            w("- %s, %s: sfcalc %s against %s %s (%.3gx)" % (function, seg[0], fmt(seg[1]), seg[2], fmt(seg[3]), gap))
    w("")
    w("Peer coverage: how many of the %d functions and %d segments each peer has, and on how many of its "
      "segments it gives no finite result (\"—\" in the tables)." % (len(by_function), len(results)))
    w("")
    w("| peer | functions | segments | segments with no finite result |")
    w("|---|---|---|---|")
    for p in PEERS:
        nf = sum(1 for rs in by_function.values() if rs[0]["impl"].get(p) is not None)
        ns_ = sum(1 for r in results if r["impl"].get(p) is not None)
        bad = sum(1 for r in results if r["impl"].get(p) is not None and not usable(r["impl"][p]))
        w("| %s | %d | %d | %d |" % (p, nf, ns_, bad))
    w("")
    dropped = [(r["function"], r["segment"], r["dropped"], r["drop_notes"]) for r in results if r["dropped"]]
    w("## Dropped reference points")
    w("")
    if not dropped:
        w("None.")
    else:
        w("| function | segment | dropped | reasons (first few) |")
        w("|---|---|---|---|")
        for f, sname, n, notes in dropped:
            w("| %s | %s | %d | %s |" % (f, sname, n, "; ".join(notes)))
    w("")
    w("## Per function")
    for function, rs in by_function.items():
        w("")
        w("### %s" % function)
        w("")
        if plots:
            w("![%s](accuracy/%s.png)" % (function, function))
            w("")
        for r in rs:
            w("**%s**: %s. %d points, %d dropped%s." % (
                r["segment"], r["text"], r["points"], r["dropped"],
                (", %d with an overflowing truth left out" % r["overflow_points"]) if r["overflow_points"] else ""))
            w("")
            w("| implementation | max | mean | p99 | ≤ 1 unit | NaN/inf | ns/call | worst at | reports (PLOSS/TLOSS) | max, no report |")
            w("|---|---|---|---|---|---|---|---|---|---|")
            for name in IMPLEMENTATIONS:
                s = r["impl"].get(name)
                if s is None:
                    w("| %s | — | — | — | — | — | — | lacks the function | | |" % name)
                    continue
                if not usable(s):
                    note = ("%d with a report" % s["reported"]) if "reported" in s else ""
                    w("| %s | — | — | — | — | %d | — | no finite result | %s | |" % (name, s["nonfinite"], note))
                    continue
                rep = ("%d (%d/%d)" % (s["reported"], s["ploss"], s["tloss"])) if name == "sfcalc" else ""
                mu = fmt(s["max_unreported"]) if name == "sfcalc" else ""
                w("| %s | %s | %s | %s | %.1f%% | %d | %.0f | %s | %s | %s |" % (
                    name, fmt(s["max"]), fmt(s["mean"]), fmt(s["p99"]), 100 * s["within1"], s["nonfinite"],
                    s["ns"], describe_args(s["worst"]), rep, mu))
            w("")
    with open(os.path.join(out_dir, "ACCURACY.md"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return gaps


# ---------------------------------------------------------------------------------------------
# Figures: one line per routine and segment in docs/accuracy/figures.tsv, and the figure lines of
# the manifest (its accuracy field) and of the public header ("// Measured: ..." above each
# declaration) rewritten from it. tests/figures_check.cmake fails when they disagree.

FIGURES_HEADER = "# routine\tsegment\tmax\tunit"
EXACT = fmt(0.0)  # the figure of a routine without error on every segment
ANYWHERE = "*"  # the segment column of a routine's worst figure over all its segments
MANIFEST = os.path.join(ROOT, "mathlib", "manifest.h")
PUBLIC_HEADER = os.path.join(ROOT, "include", "sfcalc", "sfcalc.h")


def source_hash():
    """The hash of the library's sources (mathlib/, include/sfcalc/), as the stamp check makes it."""
    out = subprocess.run(["bash", os.path.join(ROOT, "scripts", "check_report_stamp.sh"), "--print"],
                         capture_output=True, text=True, check=True)
    return out.stdout.strip()


def unit_name(function):
    """ulp where the error is relative to the true value; units of the scale E elsewhere."""
    return "units" if function in truth.SCALES else "ulp"


def figure_text(figure, unit, segment):
    """The manifest's accuracy field; tests/figures_check.cmake builds the same."""
    if figure == EXACT:
        return "exact on every segment of the accuracy report"
    return "at most %s %s on the accuracy report's segments (worst: %s)" % (figure, unit, segment)


def header_line(name, figure, unit, segment):
    """The public header's line (short enough for one line of 100 columns); the test builds the same."""
    if figure == EXACT:
        return "// Measured: %s, exact on every segment." % name
    return "// Measured: %s, at most %s %s (worst: %s)." % (name, figure, unit, segment)


def figure_rows(results):
    """(routine, segment, max, unit) per segment where sfcalc has a finite result, max the largest
    error among its results without a report, and first the routine's worst over the segments
    (segment ANYWHERE, with the worst segment's name in a fifth column)."""
    by_function = {}
    for r in results:
        by_function.setdefault(r["function"], []).append(r)
    rows = {}
    for function, rs in by_function.items():
        unit = unit_name(function)
        mine = [(r["impl"]["sfcalc"]["max_unreported"], r["segment"]) for r in rs
                if usable(r["impl"]["sfcalc"])]
        if not mine:
            continue
        worst = max(mine)
        rows[function] = [(function, ANYWHERE, fmt(worst[0]), unit, worst[1])] + [
            (function, segment, fmt(m), unit, "") for m, segment in mine]
    return rows


def read_figures(path):
    rows = {}
    if not os.path.exists(path):
        return rows
    for line in open(path):
        if line.startswith("#") or not line.strip():
            continue
        f = line.rstrip("\n").split("\t")
        rows.setdefault(f[0], []).append(tuple(f + [""] * (5 - len(f))))
    return rows


def write_figures(path, rows, stamp):
    """Rows of the routines measured replace theirs; the others' stay (a run of some functions)."""
    merged = read_figures(path)
    merged.update(rows)
    order = list(segments.FUNCTIONS)
    with open(path, "w") as out:
        out.write("# The accuracy report's figures: sfcalc's largest error per routine and segment among its\n"
                  "# results without a report, in ulp, or in units of the scale E where the function has zeros\n"
                  "# (see docs/ACCURACY.md, which also gives the errors of reported results); the segment * is\n"
                  "# the worst over all segments, its last column naming that segment.\n"
                  "# Generated by tools/accuracy/accuracy.py; do not edit. %s\n" % stamp)
        out.write(FIGURES_HEADER + "\tworst segment\n")
        for function in sorted(merged, key=lambda f: order.index(f) if f in order else len(order)):
            for row in merged[function]:
                out.write("\t".join(row).rstrip("\t") + "\n")
    return merged


def c_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def rewrite_manifest(figures):
    """The accuracy field (the last argument) of every SF_ROUTINE entry whose routine has figures."""
    text = open(MANIFEST).read()
    out, pos = [], 0
    for m in re.finditer(r"^SF_ROUTINE\(\s*(\w+)\s*,", text, re.M):
        if m.start() < pos:
            continue
        name = m.group(1)
        depth, i, in_string, last_comma = 1, m.end(), False, None
        while depth:
            c = text[i]
            if in_string:
                if c == "\\":
                    i += 1
                elif c == '"':
                    in_string = False
            elif c == '"':
                in_string = True
            elif c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
            elif c == "," and depth == 1:
                last_comma = i
            i += 1
        close = i - 1
        worst = figures.get(name, [None])[0]
        if worst is None or last_comma is None:
            continue
        field = text[last_comma + 1:close]
        lead = field[:len(field) - len(field.lstrip())]
        out.append(text[pos:last_comma + 1] + lead + c_literal(figure_text(worst[2], worst[3], worst[4])))
        pos = close
    out.append(text[pos:])
    new = "".join(out)
    if new != text:
        with open(MANIFEST, "w") as f:
            f.write(new)


def rewrite_header(figures):
    """The line "// Measured: Name, at most ..." above each routine's first declaration."""
    lines = open(PUBLIC_HEADER).read().split("\n")
    for name, rows in figures.items():
        worst = rows[0]
        line = header_line(name, worst[2], worst[3], worst[4])
        at = next((i for i, l in enumerate(lines) if re.match(r"double %s\(" % re.escape(name), l)), None)
        if at is None:
            continue
        if re.match(r"// Measured: %s[ ,]" % re.escape(name), lines[at - 1]):
            lines[at - 1] = line
        else:
            lines.insert(at, line)
    new = "\n".join(lines)
    if new != open(PUBLIC_HEADER).read():
        with open(PUBLIC_HEADER, "w") as f:
            f.write(new)


# ---------------------------------------------------------------------------------------------
# Plots

COLOURS = {"sfcalc": "black", "libm": "tab:blue", "libstdc++": "tab:green", "GSL": "tab:orange",
           "Boost": "tab:red", "Boost (no promotion)": "tab:purple"}
# A marker shape per implementation, so that a plot reads in greyscale too.
MARKERS = {"sfcalc": "o", "libm": "s", "libstdc++": "^", "GSL": "D", "Boost": "v", "Boost (no promotion)": "x"}
CEILING = 1e4  # errors above it (and NaN or infinite results) are drawn at it
FLOOR = 1e-3


def argument_names(function):
    """The routine's argument names from the manifest (x when it has none)."""
    routine = next((r for r in segments.ROUTINES if r.name == function), None)
    names = routine.arg_names if routine is not None else []
    return names or ["x"]


def plot_function(task):
    try:
        return _plot_function(task)
    except Exception as error:  # a plot that fails must not lose the report
        log("plot of %s failed: %s" % (task[0], error))
        return None


def _axis(values, name):
    """The values on a linear axis or, where they spread over more than three decades and their
    median lies well inside the decades (drawn log-uniformly, not uniformly), as log10 |value|."""
    a = np.abs(values)
    if len(a) and np.all(a > 0):
        lo, mid, hi = np.log10(a.min()), np.log10(np.median(a)), np.log10(a.max())
        if hi - lo > 3 and hi - mid > 0.25 * (hi - lo):
            return np.log10(a), "log10 |%s|" % name
    return values, name


def _scatter(ax, function, segname, args, errs, name, shown):
    x, label = _axis(args[:, -1], name)
    for impl in IMPLEMENTATIONS:
        e = errs.get(impl)
        if e is None:
            continue
        over = ~np.isfinite(e) | (e > CEILING)
        y = np.clip(np.where(over, CEILING, e), FLOOR, CEILING)
        sf = impl == "sfcalc"
        ax.plot(x, y, MARKERS[impl], ms=2.2 if sf else 2.6, color=COLOURS[impl],
                mfc=COLOURS[impl] if sf else "none", mew=0.5, alpha=0.9 if sf else 0.6, rasterized=True,
                label=impl if impl not in shown else None, zorder=3 if sf else 2)
        shown.add(impl)
    ax.set_yscale("log")
    ax.set_ylim(FLOOR / 2, CEILING * 3)
    ax.axhline(450, color="grey", lw=0.6, ls="--")
    ax.axhline(CEILING, color="grey", lw=0.6, ls=":")
    ax.text(0.01, CEILING * 1.3, "≥ 1e4, NaN or inf: drawn here", transform=ax.get_yaxis_transform(),
            fontsize=6, va="bottom", color="dimgrey")
    ax.text(0.99, 450 * 1.1, "bound 450", transform=ax.get_yaxis_transform(), fontsize=6, ha="right",
            va="bottom", color="dimgrey")
    ax.set_title("%s: %s" % (function, segname), fontsize=9)
    ax.set_xlabel(label, fontsize=8)
    ax.set_ylabel("error (units)", fontsize=8)
    ax.tick_params(labelsize=7)


def _heat_map(ax, function, segname, args, err, names):
    """sfcalc's error over the two arguments: the largest error in each cell, on a log scale."""
    x, xl = _axis(args[:, 1], names[1])
    y, yl = _axis(args[:, 0], names[0])
    e = np.log10(np.clip(np.where(np.isfinite(err), err, CEILING), FLOOR, CEILING))
    hb = ax.hexbin(x, y, C=e, gridsize=28, reduce_C_function=np.max, cmap="viridis",
                   vmin=np.log10(FLOOR), vmax=np.log10(CEILING), linewidths=0.1)
    bar = ax.figure.colorbar(hb, ax=ax, pad=0.01)
    bar.set_label("log10 sfcalc error (1e4: at or above)", fontsize=6)
    bar.ax.tick_params(labelsize=6)
    ax.set_title("%s: %s, sfcalc over (%s, %s)" % (function, segname, names[0], names[1]), fontsize=9)
    ax.set_xlabel(xl, fontsize=8)
    ax.set_ylabel(yl, fontsize=8)
    ax.tick_params(labelsize=7)


def _plot_function(task):
    function, panels, path = task
    import warnings
    warnings.simplefilter("ignore")
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    names = argument_names(function)
    two = len(names) == 2
    n = len(panels)
    cols = 2 if two else min(3, n)
    rows = n if two else math.ceil(n / cols)
    fig, axes = plt.subplots(rows, cols, figsize=(5.2 * cols, 3.4 * rows), squeeze=False)
    shown = set()
    for k, (segname, args, errs) in enumerate(panels):
        keep = np.all(np.isfinite(args), axis=1)
        args = args[keep]
        errs = {i: v[keep] for i, v in errs.items()}
        if two:
            _scatter(axes[k][0], function, segname, args, errs, names[-1], shown)
            _heat_map(axes[k][1], function, segname, args, errs["sfcalc"], names)
        else:
            _scatter(axes.flat[k], function, segname, args, errs, names[-1], shown)
    for ax in list(axes.flat)[n:] if not two else []:
        ax.axis("off")
    fig.legend(loc="upper center", ncol=6, fontsize=8, markerscale=3, frameon=False)
    fig.tight_layout(rect=(0, 0, 1, 1 - 0.35 / (3.4 * rows)))
    fig.savefig(path, dpi=64)
    plt.close(fig)
    return path


# ---------------------------------------------------------------------------------------------

def versions():
    v = {}
    import mpmath
    v["mpmath"] = mpmath.__version__
    for pkg, label in (("libgsl-dev", "GSL"), ("libboost-math-dev", "Boost"), ("libc6", "glibc"),
                       ("libstdc++6", "libstdc++"), ("python3-matplotlib", "matplotlib")):
        try:
            out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", pkg], capture_output=True, text=True)
            v[label] = out.stdout.strip() or "?"
        except OSError:
            v[label] = "?"
    try:
        v["g++"] = subprocess.run(["g++", "-dumpfullversion"], capture_output=True, text=True).stdout.strip()
    except OSError:
        pass
    return v


def machine():
    cpu = platform.processor() or "?"
    try:
        for line in open("/proc/cpuinfo"):
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    return cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="processes (default: all cores)")
    parser.add_argument("--functions", default="", help="comma-separated subset (default: all)")
    parser.add_argument("--cache", default=os.path.join(os.path.expanduser("~"), ".cache", "sfcalc-accuracy"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"), help="folder of ACCURACY.md (default: docs/)")
    parser.add_argument("--no-plots", action="store_true")
    parser.add_argument("--json", help="also write the measurements to this file")
    opts = parser.parse_args()

    t_start = time.time()
    os.makedirs(opts.cache, exist_ok=True)
    wanted = [f for f in opts.functions.split(",") if f] or list(segments.FUNCTIONS)
    unknown = [f for f in wanted if f not in segments.FUNCTIONS]
    if unknown:
        parser.error("unknown functions: %s" % ", ".join(unknown))

    log("building the harness")
    harness = build_harness(opts.cache, opts.jobs)
    t_build = time.time()

    work = []
    for function in wanted:
        for seg in segments.FUNCTIONS[function]:
            args = np.array(seg.cases(), dtype=np.float64)
            work.append((function, seg, args, segment_key(function, args)))
    computed = compute_references([(f, k, a) for f, s, a, k in work], opts.jobs, opts.cache)
    t_refs = time.time()

    log("running the harness on %d segments" % len(work))
    tmp = os.path.join(opts.cache, "run-%d" % os.getpid())
    os.makedirs(tmp, exist_ok=True)
    results, panels = [], {}

    def one(i):
        function, seg, args, key = work[i]
        return i, run_harness(harness, function, args, tmp, "%s-%d" % (function, i))

    outputs = [None] * len(work)
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool:
            for i, out in pool.map(one, range(len(work))):
                outputs[i] = out
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    t_harness = time.time()

    for i, (function, seg, args, key) in enumerate(work):
        ref = load_reference(opts.cache, key)
        has, ns, values, reports = outputs[i]
        res, _ = measure_segment(function, seg, args, ref, has, ns, values, reports)
        results.append(res)
        ok = ref["ok"] & np.isfinite(ref["t"])
        errs = {name: errors(values[k], ref)[ok] for k, name in enumerate(IMPLEMENTATIONS) if has[k]}
        panels.setdefault(function, []).append((seg.name, args[ok], errs))

    os.makedirs(opts.out, exist_ok=True)
    plots = not opts.no_plots
    if plots:
        plot_dir = os.path.join(opts.out, "accuracy")
        os.makedirs(plot_dir, exist_ok=True)
        tasks = [(f, p, os.path.join(plot_dir, f + ".png")) for f, p in panels.items()]
        with multiprocessing.get_context("fork").Pool(opts.jobs) as pool:
            list(pool.imap_unordered(plot_function, tasks))
    t_plots = time.time()

    try:
        commit = subprocess.run(["git", "-C", ROOT, "describe", "--always", "--dirty"], capture_output=True,
                                text=True).stdout.strip()
    except OSError:
        commit = "?"
    # The figures, then the figure lines of the sources they feed (only when the report is the
    # repository's), then the stamp of the sources as they are now.
    os.makedirs(os.path.join(opts.out, "accuracy"), exist_ok=True)
    figures_path = os.path.join(opts.out, "accuracy", "figures.tsv")
    rows = figure_rows(results)
    write_figures(figures_path, rows, "")
    if os.path.realpath(opts.out) == os.path.realpath(os.path.join(ROOT, "docs")):
        rewrite_manifest(rows)
        rewrite_header(rows)
    stamp = source_hash()
    write_figures(figures_path, {}, "Made from commit %s, sources sha256 %s." % (commit, stamp))
    meta = {
        "date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"),
        "cpu": machine(), "cores": os.cpu_count(), "os": platform.platform(), "versions": versions(),
        "commit": commit, "stamp": stamp, "jobs": opts.jobs, "computed": computed, "conventions": truth.PEER_CONVENTIONS,
        "timing": "%.0f s in all (harness build %.0f s, references %.0f s, harness runs %.0f s, plots %.0f s)" % (
            t_plots - t_start, t_build - t_start, t_refs - t_build, t_harness - t_refs, t_plots - t_harness),
    }
    gaps = write_report(results, opts.out, meta, plots)
    if opts.json:
        with open(opts.json, "w") as f:
            json.dump({"meta": meta, "results": results}, f, indent=1)
    log("wrote %s in %.0f s" % (os.path.join(opts.out, "ACCURACY.md"), time.time() - t_start))
    for gap, function, seg in gaps[:5]:
        if seg:
            log("  gap %s %s: sfcalc %s, %s %s" % (function, seg[0], fmt(seg[1]), seg[2], fmt(seg[3])))


if __name__ == "__main__":
    main()
