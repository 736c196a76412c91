#!/usr/bin/python3
"""The accuracy report: sfcalc's error, and that of each peer library, on the segments of
segments.py against mpmath references (truth.py), written to docs/ACCURACY.md with one plot per
function under docs/accuracy/.

    /usr/bin/python3 tools/accuracy/accuracy.py [--jobs N] [--functions Sin,Jv,...] [--no-plots]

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
    tasks.sort(key=lambda t: t[0] in ("Jv", "Yv", "Jn", "Yn", "Struve", "HyperGeo", "Hyp2F1", "Iv", "Kn"), reverse=True)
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
    w("## How to read it")
    w("")
    w("- Errors are in the units of the accuracy contract: |computed − t| / 2^(⌊log2 E⌋ − 52), with t the "
      "mpmath reference and E the scale of the table below (E = |t|, so one ULP of the true value, "
      "except where a function has zeros). The contract's bound is 450.")
    w("- References: mpmath %s at p1 = 106 + ⌈log2 max|argument|⌉ bits (+16 for Pow, +64 for 1F1 and 2F1) "
      "and checked at p1 + 64 bits; a point where the two differ by more than 1/256 unit, or where the "
      "independent cross-check (Beta: log-gamma differences; HyperGeo: Kummer's transformation; Hyp2F1: "
      "Pfaff's transformation, Gauss's sum at x = 1) differs by more than 1/16 unit, is dropped and counted "
      "in the segment's \"dropped\" column. Points whose true value overflows are left out and counted. "
      "Definitions that are not a single mpmath call: Ellpk and Ellpe from the arithmetic-geometric mean of 1 "
      "and sqrt(m1) (so that 1 − m1 is never rounded), InvNormDist by Newton's method on the logarithm of the "
      "nearer tail, the degree forms from the exact remainder modulo 360, and J0, J1, Y0, Y1 above 1e8 from "
      "Hankel's expansion (mpmath's bessely takes seconds per point there); see tools/accuracy/truth.py." % meta["versions"]["mpmath"])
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
    w("## Summary")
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
# Plots

COLOURS = {"sfcalc": "black", "libm": "tab:blue", "libstdc++": "tab:green", "GSL": "tab:orange",
           "Boost": "tab:red", "Boost (no promotion)": "tab:purple"}


def plot_function(task):
    try:
        return _plot_function(task)
    except Exception as error:  # a plot that fails must not lose the report
        log("plot of %s failed: %s" % (task[0], error))
        return None


def _plot_function(task):
    function, panels, path = task
    import warnings
    warnings.simplefilter("ignore")
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    n = len(panels)
    cols = min(3, n)
    rows = math.ceil(n / cols)
    fig, axes = plt.subplots(rows, cols, figsize=(5.2 * cols, 3.6 * rows), squeeze=False)
    shown = set()
    for ax, (segname, x, errs) in zip(axes.flat, panels):
        keep = np.isfinite(x)
        x = x[keep]
        errs = {k: v[keep] for k, v in errs.items()}
        ax_x = x
        # Wide ranges on log10 |x| (a linear axis: matplotlib's log axis fails near 1e308).
        logx = len(x) and np.all(x != 0) and (np.log10(np.abs(x).max()) - np.log10(np.abs(x).min()) > 3)
        if logx:
            ax_x = np.log10(np.abs(x))
        for name in IMPLEMENTATIONS:
            e = errs.get(name)
            if e is None:
                continue
            y = np.where(np.isfinite(e), np.clip(e, 1e-3, 1e18), 1e18)
            ax.plot(ax_x, y, ".", ms=1.5 if name == "sfcalc" else 1.0, color=COLOURS[name],
                    alpha=0.9 if name == "sfcalc" else 0.5, rasterized=True,
                    label=name if name not in shown else None, zorder=3 if name == "sfcalc" else 2)
            shown.add(name)
        ax.set_yscale("log")
        ax.set_ylim(5e-4, 3e18)
        ax.axhline(450, color="grey", lw=0.6, ls="--")
        ax.text(0.01, 0.97, "NaN/inf", transform=ax.transAxes, fontsize=6, va="top", color="grey")
        ax.text(0.99, 450, "450", transform=ax.get_yaxis_transform(), fontsize=6, ha="right", va="bottom",
                color="grey")
        ax.set_title("%s: %s" % (function, segname), fontsize=9)
        ax.set_xlabel("log10 |x|" if logx else "x", fontsize=8)
        ax.set_ylabel("error (units)", fontsize=8)
        ax.tick_params(labelsize=7)
    for ax in list(axes.flat)[n:]:
        ax.axis("off")
    fig.legend(loc="upper center", ncol=6, fontsize=8, markerscale=6, frameon=False)
    fig.tight_layout(rect=(0, 0, 1, 0.96))
    fig.savefig(path, dpi=64)
    plt.close(fig)
    return path


# ---------------------------------------------------------------------------------------------

CONVENTIONS = [
    "Ellpk(m1) = K(1 − m1), Ellpe(m1) = E(1 − m1) take the complementary parameter; GSL "
    "(gsl_sf_ellint_Kcomp/Ecomp), Boost (ellint_1/ellint_2(k)) and libstdc++ (comp_ellint_1/2) take the modulus, "
    "called with k = sqrt(1 − m1) rounded to double: none has a complementary entry point, so that rounding "
    "is part of what its user gets near m1 = 0.",
    "Ellik(phi, m) = F(phi | m), Ellie(phi, m) = E(phi | m) take the parameter m; GSL gsl_sf_ellint_F/E(phi, k), "
    "Boost and libstdc++ ellint_1/ellint_2(k, phi) (modulus first) get k = sqrt(m); m < 0 has no real modulus, "
    "so the peers give NaN there.",
    "HyperGeo(a, b, x) = 1F1(a; b; x) (Kummer's M, not regularised): GSL gsl_sf_hyperg_1F1, Boost "
    "hypergeometric_1F1, libstdc++ __gnu_cxx::conf_hyperg, all with the same normalisation.",
    "Hyp2F1(a, b, c, x): GSL gsl_sf_hyperg_2F1 and libstdc++ __gnu_cxx::hyperg; Boost 1.74 has 2F1 only "
    "through hypergeometric_pFq({a, b}, {c}, x).",
    "Jn, Yn, Kn(order, x): the order is rounded as sfcalc's table rounds it (add 0.5, truncate toward zero) "
    "and passed as an int (libm jn/yn, GSL gsl_sf_bessel_Jn/Yn/Kn, Boost) or a double (libstdc++).",
    "Jv, Yv, Iv: GSL gsl_sf_bessel_Jnu/Ynu/Inu, Boost cyl_bessel_j/cyl_neumann/cyl_bessel_i, libstdc++ "
    "std::cyl_bessel_j/cyl_neumann/cyl_bessel_i (which refuse negative orders and arguments: NaN).",
    "Ci(x), Chi(x) are Ci(|x|), Chi(|x|) in sfcalc; GSL gsl_sf_Ci/Chi get |x|. LogGamma is ln|Γ(x)|, as libm "
    "lgamma, GSL gsl_sf_lngamma and Boost lgamma.",
    "NormDist, Q, InvNormDist: GSL gsl_cdf_ugaussian_P/Q/Pinv, Boost cdf / cdf(complement) / quantile of "
    "normal_distribution<double>.",
    "Sec, Csc, Cot: libm 1/cos, 1/sin, 1/tan. ASinh, ACosh, ATanh: libm, GSL gsl_asinh/acosh/atanh, Boost. "
    "Sin, Cos, Exp, Log: libm and GSL gsl_sf_sin/cos/exp/log.",
    "No peer has Struve, SinDG, CosDG, TanDG or Lorentzian; Pow and Cbrt are measured too (libm pow, cbrt; "
    "Boost cbrt).",
]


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
        panels.setdefault(function, []).append((seg.name, args[ok, -1], errs))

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
    meta = {
        "date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"),
        "cpu": machine(), "cores": os.cpu_count(), "os": platform.platform(), "versions": versions(),
        "commit": commit, "jobs": opts.jobs, "computed": computed, "conventions": CONVENTIONS,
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
