"""The speed of sfcalc from Python: a benchmark, never a test.

usage: /usr/bin/python3 python/bench/python_bench.py [--build DIR] [--write FILE]
           [--repetitions N] [--dask-elements N] [--no-dask]

Builds the package and the C++ plain loop in DIR (default build/, configured with
-DSFCALC_PYTHON=ON), then measures and prints a Markdown section (written over the section of the
same title in FILE, or added at its end, with --write docs/PERFORMANCE.md):

1. each ufunc's cost per element on 10^6 float64 inputs, out= preallocated, against the same
   routine called from C++ in a plain loop over the same inputs (python/bench/plain_loop.cpp),
   the best of N repetitions each;
2. NumPy's own sin, exp, log and sqrt on the same inputs as sfcalc's;
3. the same ufunc call from several threads at once, each on its own 10^6 elements (the loop
   runs without the GIL);
4. Dask: jv on 10^8 elements made on the workers, summed there, with 1, 2 and nproc worker
   processes of one thread each on a LocalCluster (loopback only).
"""

import argparse
import concurrent.futures
import datetime
import os
import pathlib
import platform
import subprocess
import sys
import tempfile
import time

import numpy as np

ROOT = pathlib.Path(__file__).resolve().parents[2]
TITLE = "## From Python: NumPy ufuncs and Dask"
N = 1_000_000


def inputs(rng):
    """Per routine, its arguments on the common range of its use."""
    u = lambda lo, hi: rng.uniform(lo, hi, N)  # noqa: E731
    return {
        "floor": (u(-1e6, 1e6),),
        "abs": (u(-1e6, 1e6),),
        "lorentzian": (u(-10, 10),),
        "sqrt": (u(0, 1e6),),
        "exp": (u(-700, 700),),
        "log": (u(1e-300, 1e6),),
        "sin": (u(-100, 100),),
        "atan2": (u(-10, 10), u(-10, 10)),
        "gamma": (u(-20, 20),),
        "loggamma": (u(0, 1000),),
        "erf": (u(-6, 6),),
        "j0": (u(0, 100),),
        "jv": (u(0, 20), u(0, 50)),
        "kn": (rng.integers(0, 10, N), u(0.1, 50)),
        "iv": (u(0, 20), u(0, 50)),
        "struve": (u(-5, 5), u(0, 50)),
        "hypergeo": (u(-5, 5), u(0.5, 5), u(-20, 20)),
        "hyp2f1": (u(-2, 2), u(-2, 2), u(2.5, 5), u(-0.9, 0.9)),
        "ellpk": (u(0, 1),),
        "ellik": (u(-1.5, 1.5), u(0, 1)),
        "si": (u(-100, 100),),
    }


def best_ns_per_element(call, repetitions):
    best = float("inf")
    for _ in range(repetitions):
        start = time.perf_counter_ns()
        call()
        best = min(best, time.perf_counter_ns() - start)
    return best / N


def cpp_ns_per_element(program, name, args, repetitions, scratch):
    files = []
    for i, a in enumerate(args):
        path = pathlib.Path(scratch, f"{name}{i}.bin")
        np.ascontiguousarray(a, dtype=np.float64).tofile(path)
        files.append(str(path))
    out = subprocess.run([program, name, str(repetitions), *files], capture_output=True,
                         text=True, check=True)
    return float(out.stdout.split()[0])


def ufunc_table(sfcalc, program, repetitions):
    rng = np.random.default_rng(2027)
    rows = []
    with tempfile.TemporaryDirectory() as scratch, sfcalc.errstate("ignore"):
        for name, args in inputs(rng).items():
            ufunc = getattr(sfcalc, name)
            out = np.empty(N)
            call = lambda: ufunc(*args, out=out)  # noqa: E731
            # As many repetitions as fit in about a second, within [3, repetitions]; the ufunc
            # measured before and after the C++ loop, so that a change of the machine's load
            # in between does not count against one side.
            once = best_ns_per_element(call, 1) * N / 1e9
            reps = max(3, min(repetitions, int(1.0 / once)))
            py = best_ns_per_element(call, reps)
            cpp = cpp_ns_per_element(program, name, args, reps, scratch)
            py = min(py, best_ns_per_element(call, reps))
            rows.append((name, cpp, py))
    lines = ["| routine | C++ loop (ns) | ufunc (ns) | difference (ns) | ratio | goal met |",
             "|---|---|---|---|---|---|"]
    for name, cpp, py in rows:
        goal = py <= cpp + max(0.1 * cpp, 2.0)
        lines.append(f"| {name} | {cpp:.2f} | {py:.2f} | {py - cpp:+.2f} | {py / cpp:.3f} | "
                     f"{'yes' if goal else 'no'} |")
    return lines


def numpy_table(sfcalc, repetitions):
    rng = np.random.default_rng(7)
    args = {"sin": rng.uniform(-100, 100, N), "exp": rng.uniform(-700, 700, N),
            "log": rng.uniform(1e-300, 1e6, N), "sqrt": rng.uniform(0, 1e6, N)}
    lines = ["| function | NumPy (ns) | sfcalc (ns) |", "|---|---|---|"]
    out = np.empty(N)
    for name, x in args.items():
        ours = best_ns_per_element(lambda: getattr(sfcalc, name)(x, out=out), repetitions)
        theirs = best_ns_per_element(lambda: getattr(np, name)(x, out=out), repetitions)
        lines.append(f"| {name} | {theirs:.2f} | {ours:.2f} |")
    return lines


def thread_table(sfcalc, repetitions, counts):
    rng = np.random.default_rng(11)
    data = [(rng.uniform(0, 20, N), rng.uniform(0, 50, N), np.empty(N)) for _ in range(max(counts))]
    lines = ["| threads | wall time (ms) | elements per µs | speedup |", "|---|---|---|---|"]
    base = None
    for k in counts:
        with concurrent.futures.ThreadPoolExecutor(max_workers=k) as pool:
            def all_at_once():
                list(pool.map(lambda d: sfcalc.jv(d[0], d[1], out=d[2]), data[:k]))
            wall_ns = best_ns_per_element(all_at_once, repetitions) * N
        rate = k * N / (wall_ns / 1000)
        base = base or rate
        lines.append(f"| {k} | {wall_ns / 1e6:.1f} | {rate:.1f} | {rate / base:.2f} |")
    return lines


def dask_table(sfcalc, elements, worker_counts):
    import dask.array as da
    from distributed import Client, LocalCluster

    chunk = 2_500_000
    lines = ["| worker processes | jv: wall time (s) | speedup | the same graph without jv (s) |",
             "|---|---|---|---|"]
    base = None
    for k in worker_counts:
        with LocalCluster(n_workers=k, threads_per_worker=1, processes=True, host="127.0.0.1",
                          dashboard_address=None, silence_logs=40) as cluster, \
                Client(cluster) as client:
            client.wait_for_workers(k, timeout=120)
            client.run(sfcalc.seterr, "ignore")

            def timed(with_jv):
                state = da.random.RandomState(1)
                v = state.uniform(0, 20, size=elements, chunks=chunk)
                x = state.uniform(0, 50, size=elements, chunks=chunk)
                total = sfcalc.jv(v, x).sum() if with_jv else (v + x).sum()
                start = time.perf_counter()
                total.compute()
                return time.perf_counter() - start

            timed(False)  # workers warm: imports done, the random generators loaded
            with_jv, without = timed(True), timed(False)
        base = base or with_jv
        lines.append(f"| {k} | {with_jv:.2f} | {base / with_jv:.2f} | {without:.2f} |")
    return lines


def power_of_ten(n):
    """10^k when n is a power of ten, else n with digit groups."""
    k = len(str(n)) - 1
    return f"10^{k}" if n == 10**k else f"{n:,}"


def machine():
    load = os.getloadavg()[0]
    cpu = platform.processor() or platform.machine()
    try:
        model = next(line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                     if line.startswith("model name"))
    except (OSError, StopIteration):
        model = cpu
    return model, load


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--write", metavar="FILE")
    parser.add_argument("--repetitions", type=int, default=20)
    parser.add_argument("--dask-elements", type=float, default=1e8)
    parser.add_argument("--no-dask", action="store_true")
    opts = parser.parse_args()

    build = pathlib.Path(opts.build).resolve()
    subprocess.run(["cmake", "--build", str(build), "--target", "sfcalc_python",
                    "sfcalc_python_plain_loop", "-j4"], check=True, stdout=subprocess.DEVNULL)
    sys.path.insert(0, str(build / "python"))
    # The worker processes of Dask import the same package.
    os.environ["PYTHONPATH"] = os.pathsep.join(filter(None, [str(build / "python"),
                                                             os.environ.get("PYTHONPATH")]))
    import sfcalc

    program = str(build / "python" / "sfcalc_python_plain_loop")
    cores = len(os.sched_getaffinity(0))
    model, load_before = machine()
    started = time.time()
    sections = [
        ("Each ufunc on 10^6 float64 elements (out= given) against the same routine called "
         "from C++ in a plain loop over the same inputs; nanoseconds per element, the best of "
         f"3 to {opts.repetitions} runs (as many as fit in about a second; the ufunc's runs "
         "before and after the C++ ones). The goal: at most 10% or 2 ns more per element, "
         "whichever is larger.", ufunc_table(sfcalc, program, opts.repetitions)),
        ("NumPy's own functions beside sfcalc's, on the same 10^6 inputs (nanoseconds per "
         "element, the best of the runs; NumPy's loops are vectorised with SIMD).",
         numpy_table(sfcalc, opts.repetitions)),
        ("jv on 10^6 elements per thread, from several threads at once in one process (the "
         "loop runs without the GIL); the speedup is in elements per second.",
         thread_table(sfcalc, min(opts.repetitions, 3), [k for k in (1, 2, 4, 8) if k <= cores])),
    ]
    if not opts.no_dask:
        elements = int(opts.dask_elements)
        counts = sorted({1, 2, cores})
        sections.append((
            f"Dask: jv on {power_of_ten(elements)} elements (v and x made on the workers in chunks of "
            "2.5 * 10^6, the result summed there), on a LocalCluster of worker processes of one "
            "thread each; one run per row after a warm-up. The last column is the same graph "
            "with v + x in place of jv: the part of the time that is not jv's.",
            dask_table(sfcalc, elements, counts)))
    _, load_after = machine()
    took = time.time() - started

    out = [TITLE, "",
           f"Generated by `python/bench/python_bench.py` on "
           f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC in {took:.0f} s "
           f"(Python {platform.python_version()}, NumPy {np.__version__}); machine: {model}, "
           f"{cores} cores, shared: load average {load_before:.1f} before the run and "
           f"{load_after:.1f} after it, so the figures are wall times of a busy machine.", ""]
    for text, table in sections:
        out += [text, "", *table, ""]
    section = "\n".join(out)
    print(section)
    if opts.write:
        path = pathlib.Path(opts.write)
        text = path.read_text() if path.exists() else ""
        head, found, rest = text.partition(TITLE)
        if found:
            # Keep what follows this section (the next "## " heading on).
            tail = rest[rest.find("\n## ") + 1:] if "\n## " in rest else ""
            text = head + section + ("\n" + tail if tail else "")
        else:
            text = text.rstrip("\n") + "\n\n" + section
        path.write_text(text.rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
