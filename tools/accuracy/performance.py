#!/usr/bin/python3
"""The speed report: builds bench/peers_bench (a Release build with -DSFCALC_PEERS_BENCH=ON, in the
cache folder), runs it pinned to one CPU and writes docs/PERFORMANCE.md and
docs/performance/cost.png. Three measurements:

- on the accuracy report's segments (the points of segments.py): every routine and every peer
  that has the function, interleaved in rounds per segment; each row's ratio is taken against the
  fastest peer that is as accurate there (error at most the larger of 8 units and sfcalc's own
  over the results it gives without a report), else the peer with the fewest points beyond that
  limit, the errors computed from the accuracy run's cached mpmath references (tools/accuracy/run
  fills the cache; a segment without them says so);
- the cost against the size of the work: the routines of an order (COST_ROUTINES, those of the
  manifest) at orders up to 2^31 - 1, and the hypergeometric ones against the magnitude of their
  parameters, one argument tuple at a time;
- the common range: 256 of each routine's segment points, pooled, every implementation, in
  rounds as on the segments.

    /usr/bin/python3 tools/accuracy/performance.py [--rounds 5] [--cpu auto|N] [--functions Jn,Kn]
                                                   [--skip-common] [--skip-cost]

Sections of docs/PERFORMANCE.md under a `## ` heading that this report does not write (those
without its marker line) are kept as they are, after the generated ones.
"""
import argparse
import datetime
import hashlib
import json
import math
import os
import platform
import shutil
import statistics
import subprocess
import sys
import time

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools"))
import manifest  # noqa: E402

PEERS = ["libm", "libstdc++", "GSL", "Boost", "Boost (no promotion)"]
IMPLEMENTATIONS = ["sfcalc"] + PEERS
# The contract's speed rule: a peer is as accurate as sfcalc on a segment when its error there is
# at most the larger of this and sfcalc's own.
AS_ACCURATE_FLOOR = 8.0
SLOW_CALL_NS = 1e6  # no call may take longer than 1 ms
MARK = "<!-- written by tools/accuracy/performance.py: regenerated on every run -->"
# Headings the report wrote before it marked its sections (dropped on regeneration): its earlier
# family names and its own sections.
LEGACY_HEADINGS = {"Evaluator", "Slowest against the fastest peer", "Circular and inverse circular", "Hyperbolic",
                   "Exponential, logarithms, powers, roots", "Gamma and probability", "Bessel and Struve",
                   "Hypergeometric", "Elliptic integrals", "Sine and cosine integrals"}

# The report's groups: those of the manifest (mathlib/manifest.h) in the listing's order, each
# with its routines of double arguments in manifest order.
FAMILIES = [(g.display[:1].upper() + g.display[1:],
             [r.name for r in manifest.callable_routines() if r.group == g.enum])
            for g in manifest.GROUPS]
LEGACY_HEADINGS |= {f for f, _ in FAMILIES}

# The cost against the size of the work: routines of an order (first argument) and an argument,
# those of the manifest only (a routine added there, as Kv, is measured once it exists).
COST_ROUTINES = ["Jn", "Yn", "Kn", "Jv", "Yv", "Iv", "Kv", "Struve"]
COST_ORDERS = [0, 1, 10, 100, 1000, 10**4, 10**6, 2**31 - 1]
COST_X = [("x = n/2", lambda n: n / 2), ("x = n", lambda n: float(n)), ("x = 2n + 10", lambda n: 2.0 * n + 10)]
# The hypergeometric routines against the magnitude p of their parameters: every parameter of
# that size (1F1(p; 2p; x), 2F1(p, 2p; 4p; x)) and the first one alone (1F1(p; 1.5; x),
# 2F1(p, 1.5; 2.5; x)), at x = 0.5 and x = -p/2.
HYP_MAGNITUDES = [1, 10, 100, 1000, 10**6]
HYP_SHAPES = [
    ("HyperGeo", "1F1(p; 2p; x)", lambda p: [p, 2.0 * p]),
    ("HyperGeo", "1F1(p; 1.5; x)", lambda p: [p, 1.5]),
    ("Hyp2F1", "2F1(p, 2p; 4p; x)", lambda p: [p, 2.0 * p, 4.0 * p]),
    ("Hyp2F1", "2F1(p, 1.5; 2.5; x)", lambda p: [p, 1.5, 2.5]),
]
HYP_X = [("x = 0.5", lambda p: 0.5), ("x = −p/2", lambda p: -0.5 * p)]
# Routines that no peer has, timed beside another routine of sfcalc on the same points: Struve
# is to take at most twice Jv's time.
COMPANIONS = {"Struve": ["Jv"]}
REPORT_KINDS = ["", "DOMAIN", "SING", "OVERFLOW", "UNDERFLOW", "TLOSS", "PLOSS", "report"]


def log(*a):
    print(*a, file=sys.stderr, flush=True)


def build(cache, jobs):
    # One build folder per source tree: a CMake folder belongs to the sources it was made from.
    tree = hashlib.sha256(os.path.realpath(ROOT).encode()).hexdigest()[:12]
    folder = os.path.join(cache, "build-peers-" + tree)
    subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-DCMAKE_BUILD_TYPE=Release", "-DSFCALC_PEERS_BENCH=ON",
                    "-DBUILD_TESTING=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", folder, "-j%d" % jobs, "--target", "peers_bench"], check=True,
                   stdout=subprocess.DEVNULL)
    exe = os.path.join(folder, "bench", "peers_bench")
    if not os.path.exists(exe):
        sys.exit("peers_bench was not built: install the peers with scripts/setup.sh --peers")
    return exe


def cpu_times():
    times = {}
    for line in open("/proc/stat"):
        f = line.split()
        if f[0].startswith("cpu") and f[0] != "cpu":
            v = [int(x) for x in f[1:]]
            times[int(f[0][3:])] = (v[3] + v[4], sum(v))
    return times


def choose_cpu(option):
    """The CPU to pin the benchmarks to: the one given, or (auto) the most idle of this process's
    CPUs over one second, the last one on a tie; with its idle share over that second."""
    allowed = sorted(os.sched_getaffinity(0))
    a = cpu_times()
    time.sleep(1.0)
    b = cpu_times()
    idle = {c: (b[c][0] - a[c][0]) / max(1, b[c][1] - a[c][1]) for c in allowed if c in a and c in b}
    if option != "auto":
        c = int(option)
        return c, idle.get(c, float("nan"))
    c = max(allowed, key=lambda c: (round(idle.get(c, 0), 2), c))
    return c, idle.get(c, float("nan"))


def run_pinned(cmd, cpu):
    run = subprocess.run(cmd, capture_output=True, text=True, preexec_fn=lambda: os.sched_setaffinity(0, {cpu}))
    if run.returncode != 0:
        sys.exit("%s failed (status %d):\n%s" % (" ".join(cmd[:2]), run.returncode, run.stderr[-4000:]))
    return run


def fmt_ns(v):
    if v is None:
        return "—"
    if v >= 1e5:
        return "%.3g" % v
    return "%.0f" % v if v >= 100 else "%.1f" % v


def fmt_err(v):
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


def spread_text(rounds):
    """Relative spread of the rounds: (max − min)/median."""
    if not rounds or len(rounds) < 2:
        return "—"
    return "%.0f%%" % (100 * (max(rounds) - min(rounds)) / statistics.median(rounds))


# ---------------------------------------------------------------------------------------------
# Point sets: written for peers_bench --segments, read back with their times and results.

def write_sets(folder, sets):
    """sets: list of (function, args array (n, arity), with_peers, companions). Returns the index
    path."""
    os.makedirs(folder, exist_ok=True)
    index = os.path.join(folder, "index.tsv")
    with open(index, "w") as f:
        for i, (function, args, with_peers, companions) in enumerate(sets):
            inp = os.path.join(folder, "%d.in" % i)
            np.ascontiguousarray(args, dtype="<f8").tofile(inp)
            f.write("%s\t%d\t%d%s\t%s\t%s\n" % (function, len(args), 1 if with_peers else 0,
                                                "".join("+" + c for c in companions), inp,
                                                os.path.join(folder, "%d.out" % i)))
    return index


def read_values(path):
    raw = open(path, "rb").read()
    count, impls = np.frombuffer(raw[:8], dtype=np.int32)
    has = [b == 1 for b in raw[8:8 + impls]]
    pos = 8 + impls
    values = np.frombuffer(raw[pos:pos + 8 * count * impls], dtype=np.float64).reshape(impls, count)
    pos += 8 * count * impls
    reports = np.frombuffer(raw[pos:pos + count], dtype=np.int8)
    return has, values, reports


def run_sets(exe, folder, sets, rounds, min_time, cpu):
    """Times the point sets; per set {implementation: [ns per call of each round]}, the stride,
    and the results (has, values, reports)."""
    index = write_sets(folder, sets)
    out_json = os.path.join(folder, "times.json")
    cmd = [exe, "--segments=" + index, "--rounds=%d" % rounds, "--benchmark_min_time=%g" % min_time,
           "--benchmark_out=" + out_json, "--benchmark_out_format=json", "--benchmark_color=false"]
    run_pinned(cmd, cpu)
    data = json.load(open(out_json))
    times = [dict() for _ in sets]
    stride = [1] * len(sets)
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration" or "ns" not in b:
            continue
        name = b["name"]  # set:<line>/<implementation>/round:<r>
        if not name.startswith("set:"):
            continue
        s = int(name.split("/", 1)[0].split(":", 1)[1])
        impl = name.split("/", 1)[1].rsplit("/round:", 1)[0]
        times[s].setdefault(impl, []).append(b["ns"] * 1e9)
        stride[s] = int(b.get("stride", 1))
    results = [read_values(os.path.join(folder, "%d.out" % i)) for i in range(len(sets))]
    return times, stride, results, data.get("context", {})


# ---------------------------------------------------------------------------------------------
# The segments

# sfcalc's report kinds (peers_bench's OUTPUT) that say it gives no value: a domain error, a
# singularity, a total loss of precision.
GIVES_UP = (1, 2, 5)


def segment_errors(accuracy, function, args, has, values, reports):
    """The errors of a segment as the accuracy report measures them, on the points where sfcalc
    gives a value (those where it reports a domain error, a singularity or a total loss of
    precision are left out): per implementation None where it lacks the function, else a dict
    with "error" (the maximum, inf where some result is not finite though the truth is),
    "nonfinite" (the count of such results), "finite max" (the maximum over the finite ones, None
    if there are none) and "points" (the error at each point compared); for sfcalc also
    "unreported", its error over the results that carry no report (what it claims: a partial loss
    of precision, an overflow or an underflow report says the value may be off), and "reported",
    the number of its results that carry one. With the number of points compared and of those
    left out. None when the accuracy run's reference is not in the cache."""
    key = accuracy.segment_key(function, args)
    try:
        ref = accuracy.load_reference(CACHE, key)
    except OSError:
        return None
    ok = ref["ok"] & np.isfinite(ref["t"])
    mask = ok & ~np.isin(reports, GIVES_UP)
    out = {"compared": int(mask.sum()), "left out": int((ok & ~mask).sum())}
    for k, name in enumerate(IMPLEMENTATIONS):
        if not has[k]:
            out[name] = None
            continue
        err = accuracy.errors(values[k], ref)[mask]
        if len(err) == 0:
            out[name] = None
            continue
        finite = err[np.isfinite(err)]
        e = {"error": float(err.max()), "nonfinite": int(len(err) - len(finite)),
             "finite max": float(finite.max()) if len(finite) else None, "points": err}
        if k == 0:
            claimed = err[reports[mask] == 0]
            e["unreported"] = float(claimed.max()) if len(claimed) else 0.0
            e["reported"] = int(len(err) - len(claimed))
        out[name] = e
    return out


def error_of(errs, name):
    e = errs.get(name) if errs else None
    return None if e is None else e["error"]


def as_accurate_limit(errs):
    """The error a peer may have and still be as accurate as sfcalc on the segment: the larger of
    AS_ACCURATE_FLOOR and sfcalc's error over the results it gives without a report."""
    own = errs.get("sfcalc")
    return max(AS_ACCURATE_FLOOR, math.inf if own is None else own["unreported"])


def points_beyond(errs, name, limit):
    """The number of points where an implementation's error is beyond the limit (a non-finite
    result where the truth is finite counts as beyond)."""
    return int((errs[name]["points"] > limit).sum())


def choose_peer(times, errs):
    """The peer a row's ratio is taken against, with how it was chosen (None: no ratio)."""
    peers = [p for p in PEERS if p in times]
    if not peers:
        others = [k for k in times if k.startswith("sfcalc ")]
        if others:
            return others[0], "no peer has the function: sfcalc's %s on the same points" % others[0][7:]
        return None, "no peer has the function"
    med = {p: statistics.median(times[p]) for p in peers}
    if errs is None:
        return min(peers, key=med.get), "the fastest (no accuracy results: run tools/accuracy/run)"
    # A peer with no finite result on the points compared is never taken.
    valued = [p for p in peers if errs.get(p) is not None and errs[p]["finite max"] is not None]
    if errs["compared"] == 0:
        if not valued:
            return None, "sfcalc reports a failure on every point, and no peer gives a finite result"
        return min(valued, key=med.get), "the fastest (sfcalc reports a failure on every point)"
    note = "" if not errs["left out"] else " (errors on the %d points where sfcalc gives a value)" % errs["compared"]
    limit = as_accurate_limit(errs)
    accurate = [p for p in valued if error_of(errs, p) <= limit]
    if accurate:
        return min(accurate, key=med.get), "as accurate" + note
    # The most accurate: the fewest points beyond the limit, then the smallest error.
    if valued:
        beyond = {p: points_beyond(errs, p, limit) for p in valued}
        best = min(valued, key=lambda p: (beyond[p], errs[p]["error"], errs[p]["finite max"], med[p]))
        return best, "the most accurate (none as accurate; %d of %d points beyond %s)%s" % (
            beyond[best], errs["compared"], fmt_err(limit), note)
    return None, "no peer gives a finite result here"


def fmt_error_cell(errs, name):
    if not errs or errs.get(name) is None:
        return "—"
    e = errs[name]
    if e["nonfinite"]:
        text = "%s non-finite%s" % (e["nonfinite"], "" if e["finite max"] is None else ", else " + fmt_err(e["finite max"]))
    else:
        text = fmt_err(e["error"])
    # sfcalc's results with a report may be off by more than it claims: its error without them,
    # the one the speed rule compares the peers with, where the two differ.
    if "unreported" in e and fmt_err(e["unreported"]) != fmt_err(e["error"]):
        text += "; %s without a report (%d reported)" % (fmt_err(e["unreported"]), e["reported"])
    return text


def measure_segments(exe, folder, functions, rounds, min_time, cpu):
    import accuracy  # the accuracy run's cache of references and its error measure
    import segments
    global CACHE
    work = []
    for function in functions:
        for seg in segments.FUNCTIONS.get(function, []):
            work.append((function, seg, np.array(seg.cases(), dtype=np.float64)))
    log("timing %d segments of %d routines, %d rounds" % (len(work), len(functions), rounds))
    times, stride, results, ctx = run_sets(exe, folder, [(f, a, True, COMPANIONS.get(f, [])) for f, _, a in work], rounds, min_time, cpu)
    rows = []
    for i, (function, seg, args) in enumerate(work):
        has, values, reports = results[i]
        errs = segment_errors(accuracy, function, args, has, values, reports)
        peer, how = choose_peer(times[i], errs)
        mine = statistics.median(times[i]["sfcalc"])
        row = {"function": function, "segment": seg.name, "points": len(args), "stride": stride[i],
               "times": times[i], "errors": errs, "peer": peer, "how": how, "sfcalc": mine,
               "ratio": mine / statistics.median(times[i][peer]) if peer else None}
        rows.append(row)
    return rows, ctx


def segment_table(w, rows):
    w("| routine | segment | sfcalc ns | spread | sfcalc error | against | how | peer ns | spread | "
      "peer error | ratio |")
    w("|---|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        e = r["errors"]
        p = r["peer"]
        seg = r["segment"] + ("" if r["stride"] == 1 else " (every %d%s point timed)" % (
            r["stride"], {1: "st", 2: "nd", 3: "rd"}.get(r["stride"] % 10 if r["stride"] % 100 // 10 != 1 else 0,
                                                         "th")))
        w("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
            r["function"], seg, fmt_ns(r["sfcalc"]), spread_text(r["times"]["sfcalc"]),
            fmt_error_cell(e, "sfcalc"), p or "—", r["how"],
            fmt_ns(statistics.median(r["times"][p])) if p else "—", spread_text(r["times"][p]) if p else "—",
            fmt_error_cell(e, p) if p else "—", "%.2f" % r["ratio"] if r["ratio"] else "—"))


# ---------------------------------------------------------------------------------------------
# The cost against the size of the work

def cost_points(available):
    """(table, label, function, args) of every cost measurement, for the routines available."""
    points = []
    for f in COST_ROUTINES:
        if f not in available:
            continue
        for n in COST_ORDERS:
            for label, x in COST_X:
                points.append(("order", (f, n, label), f, [float(n), x(n)]))
    for f, shape, params in HYP_SHAPES:
        if f not in available:
            continue
        for p in HYP_MAGNITUDES:
            for label, x in HYP_X:
                points.append(("hyp", (shape, p, label), f, params(float(p)) + [x(p)]))
    return points


def measure_cost(exe, folder, points, rounds, cpu):
    sets = [(f, np.array([args], dtype=np.float64), False, []) for _, _, f, args in points]
    log("timing %d single calls, %d rounds" % (len(sets), rounds))
    times, _, results, _ = run_sets(exe, folder, sets, rounds, 0.01, cpu)
    out = {}
    for i, (table, key, f, args) in enumerate(points):
        _, values, reports = results[i]
        out[(table, key)] = {"ns": statistics.median(times[i]["sfcalc"]), "rounds": times[i]["sfcalc"],
                             "value": float(values[0][0]), "report": REPORT_KINDS[int(reports[0])]}
    return out


def cost_cell(c):
    if c is None:
        return "—"
    text = fmt_ns(c["ns"])
    if c["ns"] > SLOW_CALL_NS:
        text = "**%s** (over 1 ms)" % text
    if c["report"]:
        text += " " + c["report"]
    elif not math.isfinite(c["value"]):
        text += " (%s)" % c["value"]
    return text


def plot_cost(cost, routines, path):
    import warnings
    warnings.simplefilter("ignore")
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, axes = plt.subplots(2, 2, figsize=(12, 8.5), squeeze=False)
    order_labels = ["0", "1", "10", "1e2", "1e3", "1e4", "1e6", "2^31−1"]
    markers = "osD^v<>px*"
    for ax, (label, _) in zip(axes.flat[:3], COST_X):
        for j, f in enumerate(routines):
            y = [cost.get(("order", (f, n, label)), {}).get("ns", np.nan) for n in COST_ORDERS]
            ax.plot(range(len(COST_ORDERS)), y, "-" + markers[j % len(markers)], ms=4, label=f)
        ax.set_xticks(range(len(COST_ORDERS)))
        ax.set_xticklabels(order_labels, fontsize=8)
        ax.set_xlabel("order n", fontsize=9)
        ax.set_title("ns per call at %s" % label, fontsize=10)
    ax = axes.flat[3]
    j = 0
    for _, shape, _ in HYP_SHAPES:
        for label, _ in HYP_X:
            y = [cost.get(("hyp", (shape, p, label)), {}).get("ns", np.nan) for p in HYP_MAGNITUDES]
            if not np.all(np.isnan(y)):
                ax.plot(range(len(HYP_MAGNITUDES)), y, "-" + markers[j % len(markers)], ms=4,
                        label="%s, %s" % (shape, label))
            j += 1
    ax.set_xticks(range(len(HYP_MAGNITUDES)))
    ax.set_xticklabels(["1", "10", "1e2", "1e3", "1e6"], fontsize=8)
    ax.set_xlabel("parameter magnitude p", fontsize=9)
    ax.set_title("hypergeometric: ns per call", fontsize=10)
    for ax in axes.flat:
        ax.set_yscale("log")
        ax.axhline(SLOW_CALL_NS, color="grey", lw=0.6, ls="--")
        ax.text(0.01, SLOW_CALL_NS, "1 ms", transform=ax.get_yaxis_transform(), fontsize=7, va="bottom",
                color="grey")
        ax.set_ylabel("ns per call", fontsize=9)
        ax.tick_params(labelsize=8)
        ax.grid(True, which="major", lw=0.3)
        ax.legend(fontsize=7)
    fig.tight_layout()
    fig.savefig(path, dpi=80)
    plt.close(fig)


# ---------------------------------------------------------------------------------------------
# The common range

COMMON_POINTS = 256


def common_points(seg_list):
    """The common range of a routine: COMMON_POINTS of its segments' points, pooled, evenly spaced
    over them in order (so every segment contributes in proportion to its size)."""
    pooled = np.concatenate([np.array(seg.cases(), dtype=np.float64) for seg in seg_list])
    take = np.linspace(0, len(pooled) - 1, min(COMMON_POINTS, len(pooled))).astype(int)
    return pooled[take]


def measure_common(exe, folder, functions, opts, cpu):
    """Per routine {implementation: [ns per call of each round]} on its common range, and the
    evaluator's {benchmark name: [ns per line of each repetition]}."""
    import segments
    present = [f for f in functions if segments.FUNCTIONS.get(f)]
    sets = [(f, common_points(segments.FUNCTIONS[f]), True, []) for f in present]
    log("timing the common range of %d routines, %d rounds" % (len(sets), opts.rounds))
    times, _, _, _ = run_sets(exe, folder, sets, opts.rounds, opts.min_time, cpu)
    ns = {}
    for f, t in zip(present, times):
        for impl, rounds in t.items():
            ns["%s/%s" % (f, impl)] = rounds
    out_json = os.path.join(folder, "evaluator.json")
    cmd = [exe, "--benchmark_repetitions=%d" % opts.rounds, "--benchmark_min_time=%g" % opts.min_time,
           "--benchmark_out=%s" % out_json, "--benchmark_out_format=json", "--benchmark_color=false"]
    run_pinned(cmd, cpu)
    for b in json.load(open(out_json))["benchmarks"]:
        if b.get("run_type") == "iteration" and "ns" in b:
            ns.setdefault(b.get("run_name", b["name"]), []).append(b["ns"] * 1e9)
    return ns


def common_sections(w, ns, opts):
    med = {k: statistics.median(v) for k, v in ns.items()}
    spread = {k: (max(v) - min(v)) / statistics.median(v) for k, v in ns.items()}
    w("## The common range")
    w(MARK)
    w("")
    w("Each routine on one common range: %d of its segments' points, pooled and evenly spaced over them (so "
      "that each segment counts in proportion to its size), by sfcalc and by every peer that has the function, "
      "whatever its accuracy; %d interleaved rounds of at least %g s each, as on the segments. Times are "
      "nanoseconds per call, the median of the rounds; \"ratio\" is sfcalc's time over the fastest peer's; "
      "\"spread\" is the largest (max − min)/median among the row's implementations. A peer's failures (NaN) "
      "are timed too, so this table is a coarse summary: the rows above are the measure." % (
          COMMON_POINTS, opts.rounds, opts.min_time))
    rows = []
    for family, functions in FAMILIES:
        present = [f for f in functions if f + "/sfcalc" in med]
        if not present:
            continue
        w("")
        w("### %s" % family)
        w("")
        w("| function | sfcalc | %s | fastest peer | ratio | spread |" % " | ".join(PEERS))
        w("|---|---|%s---|---|---|" % ("---|" * len(PEERS)))
        for f in present:
            mine = med[f + "/sfcalc"]
            peer_ns = {p: med.get("%s/%s" % (f, p)) for p in PEERS}
            have = {p: v for p, v in peer_ns.items() if v is not None}
            fastest = min(have.items(), key=lambda kv: kv[1]) if have else None
            sp = max(spread.get("%s/%s" % (f, p), 0) for p in ["sfcalc"] + list(have))
            ratio = mine / fastest[1] if fastest else None
            if ratio:
                rows.append((ratio, f, mine, fastest))
            w("| %s | %s | %s | %s | %s | %.0f%% |" % (
                f, fmt_ns(mine), " | ".join(fmt_ns(peer_ns[p]) for p in PEERS), fastest[0] if fastest else "—",
                "%.2f" % ratio if ratio else "—", 100 * sp))
    w("")
    w("### Evaluator")
    w("")
    w("One-shot lines, parsed and evaluated from scratch each time as a console calculator does, on eleven "
      "lines that both grammars accept (names mapped: Sin → sin, Log → ln, ...; muParser is given Pi and e as "
      "constants with sfcalc's values, since its own _pi is 3.141592653589), both results checked equal "
      "before the timing. muParser is timed keeping one parser and setting each line as its expression, and "
      "with a new parser per line.")
    w("")
    w("| implementation | ns per line | spread |")
    w("|---|---|---|")
    for name in ["Evaluator/sfcalc", "Evaluator/muParser", "Evaluator/muParser (new parser per line)"]:
        if name in med:
            w("| %s | %s | %.0f%% |" % (name.split("/", 1)[1], fmt_ns(med[name]), 100 * spread[name]))
    rows.sort(key=lambda r: -r[0])
    w("")
    w("### Slowest against the fastest peer on the common range")
    w("")
    for ratio, f, mine, fastest in rows[:5]:
        w("- %s: %.2fx (sfcalc %s ns, %s %s ns)" % (f, ratio, fmt_ns(mine), fastest[0], fmt_ns(fastest[1])))


# ---------------------------------------------------------------------------------------------
# The document

def kept_sections(path, owned):
    """The `## ` sections of the existing document that this report does not write, verbatim."""
    try:
        text = open(path).read()
    except OSError:
        return []
    sections, current = [], None
    for line in text.split("\n"):
        if line.startswith("## "):
            current = [line]
            sections.append(current)
        elif current is not None:
            current.append(line)
    kept = []
    for s in sections:
        heading = s[0][3:].strip()
        if MARK in s or heading in owned or heading in LEGACY_HEADINGS:
            continue
        while s and not s[-1].strip():
            s.pop()
        kept.append("\n".join(s))
    return kept


def main():
    global CACHE
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=5, help="interleaved rounds per segment and per cost point")
    parser.add_argument("--segment-min-time", type=float, default=0.02,
                        help="seconds per timing of one implementation on one segment")
    parser.add_argument("--cpu", default="auto", help="CPU to pin the benchmarks to (default: the most idle)")
    parser.add_argument("--functions", default="", help="comma-separated routines for the segments (default: all)")
    parser.add_argument("--skip-common", action="store_true", help="leave out the common-range tables")
    parser.add_argument("--skip-cost", action="store_true", help="leave out the cost against the order")
    parser.add_argument("--min-time", type=float, default=0.02,
                        help="seconds per round on the common range and the evaluator")
    parser.add_argument("--jobs", type=int, default=min(os.cpu_count(), 4), help="build jobs")
    parser.add_argument("--cache", default=os.path.join(os.path.expanduser("~"), ".cache", "sfcalc-accuracy"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    opts = parser.parse_args()
    CACHE = opts.cache

    t0 = time.time()
    os.makedirs(opts.cache, exist_ok=True)
    log("building peers_bench")
    exe = build(opts.cache, opts.jobs)
    t_build = time.time()
    cpu, idle = choose_cpu(opts.cpu)
    log("pinned to CPU %d (%.0f%% idle over the last second)" % (cpu, 100 * idle))
    load_before = os.getloadavg()
    available = [r.name for r in manifest.callable_routines()]
    functions = [f for f in (opts.functions.split(",") if opts.functions else available) if f]
    unknown = [f for f in functions if f not in available]
    if unknown:
        parser.error("not routines of the manifest: %s" % ", ".join(unknown))
    folder = os.path.join(opts.cache, "speed-run-%d" % os.getpid())
    try:
        rows, ctx = measure_segments(exe, os.path.join(folder, "segments"), functions, opts.rounds,
                                     opts.segment_min_time, cpu)
        t_seg = time.time()
        points = cost_points(available)
        cost = None if opts.skip_cost else measure_cost(exe, os.path.join(folder, "cost"), points, opts.rounds, cpu)
        t_cost = time.time()
        common = None if opts.skip_common else measure_common(exe, os.path.join(folder, "common"), functions,
                                                              opts, cpu)
        t_common = time.time()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    load_after = os.getloadavg()

    lines = []
    w = lines.append
    w("# Speed of sfcalc beside the peer libraries")
    w("")
    w("Generated by `tools/accuracy/run speed` (`tools/accuracy/performance.py`) on %s; do not edit the "
      "sections it writes (those with its marker line); a section of its own under another `## ` heading "
      "is kept as it is on regeneration." %
      datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"))
    w("")
    cpu_name = platform.processor()
    try:
        for line in open("/proc/cpuinfo"):
            if line.startswith("model name"):
                cpu_name = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    w("Machine: %s, %s cores, %s; the Google Benchmark library reports its own build as %s (the timed code "
      "is a Release build). Every "
      "benchmark ran pinned to CPU %d (chosen as %s; %.0f%% idle in the second before the run). The machine "
      "is shared: load average %.1f before the run and %.1f after it; the spreads below say how far the "
      "rounds of one measurement were apart." % (
          cpu_name, ctx.get("num_cpus", "?"), platform.platform(), ctx.get("library_build_type", "?"), cpu,
          "the most idle" if opts.cpu == "auto" else "given", 100 * idle, load_before[0], load_after[0]))
    w("")
    w("Run: %.0f s (build %.0f s, segments %.0f s, cost %.0f s, common range %.0f s)." % (
        t_common - t0, t_build - t0, t_seg - t_build, t_cost - t_seg, t_common - t_cost))
    w("")

    # The segments.
    w("## On the accuracy report's segments")
    w(MARK)
    w("")
    w("Every routine on every segment of the accuracy report (tools/accuracy/segments.py: the same points, "
      "2,000 per segment), by sfcalc and by every peer that has the function (bench/peers_bench.cpp "
      "--segments, the peers' calls of tools/accuracy/harness/peers.h). Per segment the implementations are "
      "timed in %d interleaved rounds (each round times every implementation once, in turn, starting with a "
      "different one each round), at least %g s each; \"ns\" is the median of the rounds per call, "
      "\"spread\" (max − min)/median of the rounds. Where one pass of the slowest implementation over the "
      "segment would take over 0.1 s, all of them are timed on the same every k-th point (said in the "
      "segment's name)." % (opts.rounds, opts.segment_min_time))
    w("")
    w("The ratio is sfcalc's time over that of the peer named in \"against\", chosen by the speed rule of "
      "the accuracy contract: the fastest peer that is as accurate on the segment, one whose error there is "
      "at most the larger of %g units and sfcalc's own (\"as accurate\"). sfcalc's own error is here the one "
      "it claims: its maximum over the results that carry no report. A result with a report of partial loss "
      "of precision (PLOSS), of overflow or of underflow says that it may be off, so its error does not widen "
      "the limit; where the two differ, \"sfcalc error\" gives both, with the number of results reported. "
      "Where no peer is as accurate, the ratio is taken against the most accurate peer: the one with the "
      "fewest points whose error is beyond that limit (a NaN or infinite result where the truth is finite "
      "counts as beyond), then the smallest error, then the fastest; \"how\" gives its count of points "
      "beyond the limit. Errors are the segment's maximum in the units of docs/ACCURACY.md, computed from the results of "
      "this run against the mpmath references that the accuracy run (`tools/accuracy/run`) keeps in its "
      "cache (~/.cache/sfcalc-accuracy/refs, keyed by the segment's points), over the points where sfcalc "
      "gives a value: where it reports a domain error, a singularity or a total loss of precision (TLOSS) it "
      "gives up, and those points are left out of every implementation's error (\"how\" says so); a peer "
      "with no finite result on the other points is never taken. \"n non-finite\": n results are NaN or "
      "infinite though the truth is finite (such a peer is as accurate only as an sfcalc that has them too), "
      "with the largest error among the others. A segment whose references are not in the cache "
      "says so in \"how\" and is taken against the fastest peer. A routine that no peer has is timed beside "
      "another routine of sfcalc on the same points where one is named for it (Struve beside Jv; its ratio is "
      "to Jv's time, left out of the largest ratios below)." % AS_ACCURATE_FLOOR)
    missing = sum(1 for r in rows if r["errors"] is None)
    if missing:
        w("")
        w("**%d of %d segments have no accuracy results in the cache**: run `tools/accuracy/run` first, then "
          "this report again." % (missing, len(rows)))
    w("")
    w("### Largest ratios")
    w("")
    # Segments where sfcalc reports a failure everywhere are listed apart: no accuracy to match.
    failing = [r for r in rows if r["errors"] is not None and r["errors"]["compared"] == 0]
    # Rows against another routine of sfcalc (Struve beside Jv: a rule of its own) are left out too.
    ranked = sorted([r for r in rows if r["ratio"] and r not in failing and r["peer"] in PEERS],
                    key=lambda r: -r["ratio"])
    segment_table(w, ranked[:30])
    if failing:
        w("")
        w("Segments where sfcalc reports a failure (a domain error, a singularity or a total loss of precision) "
          "on every point, so that no accuracy is compared: %s." % "; ".join(
              "%s %s, %s ns per call" % (r["function"], r["segment"], fmt_ns(r["sfcalc"])) for r in failing))
    slow = [r for r in rows if r["sfcalc"] > SLOW_CALL_NS]
    if slow:
        w("")
        w("Segments where sfcalc's mean time per call is over 1 ms: %s." % ", ".join(
            "%s %s (%s ns)" % (r["function"], r["segment"], fmt_ns(r["sfcalc"])) for r in slow))
    for family, fs in FAMILIES:
        frows = [r for r in rows if r["function"] in fs]
        if not frows:
            continue
        w("")
        w("### %s" % family)
        w("")
        segment_table(w, frows)
    w("")

    # The cost.
    over = []
    if cost is not None:
        w("## Cost against the size of the work")
        w(MARK)
        w("")
        routines = [f for f in COST_ROUTINES if f in available]
        absent = [f for f in COST_ROUTINES if f not in available]
        w("sfcalc's time per call on one argument tuple at a time (the same call repeated, %d rounds; the median), "
          "for the routines of an order n at n = 0, 1, 10, 10², 10³, 10⁴, 10⁶ and 2³¹ − 1 (the largest int: every "
          "one of these routines takes it, the integer orders as int, the others as double), each at x = n/2, "
          "x = n and x = 2n + 10. A result that carries a report says which (TLOSS: total loss of precision; "
          "PLOSS: partial); a time over 1 ms, which the contract allows for no call, is in bold.%s" % (
              opts.rounds, (" Not yet in the manifest, so not measured: %s." % ", ".join(absent)) if absent else ""))
        w("")
        w("![cost against the order and the parameters](performance/cost.png)")
        w("")
        w("| routine | n | %s |" % " | ".join(label for label, _ in COST_X))
        w("|---|---|%s" % ("---|" * len(COST_X)))
        for f in routines:
            for n in COST_ORDERS:
                w("| %s | %s | %s |" % (f, "2³¹ − 1" if n == 2**31 - 1 else n,
                                        " | ".join(cost_cell(cost.get(("order", (f, n, label)))) for label, _ in COST_X)))
        w("")
        w("The hypergeometric routines against the magnitude p of their parameters, all of them of that size "
          "or the first one alone, at x = 0.5 and at x = −p/2.")
        w("")
        w("| routine | p | %s |" % " | ".join(label for label, _ in HYP_X))
        w("|---|---|%s" % ("---|" * len(HYP_X)))
        for f, shape, _ in HYP_SHAPES:
            if f not in available:
                continue
            for p in HYP_MAGNITUDES:
                w("| %s | %s | %s |" % (shape, "10⁶" if p == 10**6 else p,
                                        " | ".join(cost_cell(cost.get(("hyp", (shape, p, label)))) for label, _ in HYP_X)))
        over = [(k, c) for k, c in cost.items() if c["ns"] > SLOW_CALL_NS]
        w("")
        if over:
            w("Calls over 1 ms: %s." % "; ".join("%s %s %s: %s ns" % (k[1][0], k[1][1], k[1][2], fmt_ns(c["ns"]))
                                                 for k, c in over))
        else:
            w("No call above takes over 1 ms.")
        w("")
        os.makedirs(os.path.join(opts.out, "performance"), exist_ok=True)
        plot_cost(cost, routines, os.path.join(opts.out, "performance", "cost.png"))

    if common is not None:
        common_sections(w, common, opts)
        w("")

    path = os.path.join(opts.out, "PERFORMANCE.md")
    owned = {l[3:].strip() for l in lines if l.startswith("## ")}
    kept = kept_sections(path, owned)
    text = "\n".join(lines).rstrip("\n") + "\n"
    if kept:
        text += "\n" + "\n\n".join(kept) + "\n"
    os.makedirs(opts.out, exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)
    for r in ranked[:15]:
        log("  %-8s %-40s %8s ns  %-22s %8s ns  err %s  ratio %.2f" % (
            r["function"], r["segment"][:40], fmt_ns(r["sfcalc"]), r["peer"],
            fmt_ns(statistics.median(r["times"][r["peer"]])), fmt_error_cell(r["errors"], r["peer"]),
            r["ratio"]))
    if over:
        log("  over 1 ms: %d calls" % len(over))
    log("wrote %s in %.0f s" % (path, time.time() - t0))


CACHE = None

if __name__ == "__main__":
    main()
