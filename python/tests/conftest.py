"""What the Python tests share: the manifest, the C++ reference calls, bit comparison."""

import os
import pathlib
import subprocess
import sys

import numpy as np
import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("SFCALC_SOURCE_DIR",
                                         pathlib.Path(__file__).resolve().parents[2]))
sys.path.insert(0, str(SOURCE_DIR / "tools"))
import manifest  # noqa: E402  (tools/manifest.py)

# CTest names the build's package and programs; run by hand (/usr/bin/python3 -m pytest
# python/tests), the tests use those of build/, the folder scripts/test.sh builds. The worker
# processes of the Dask test find the package through PYTHONPATH.
_BUILD_PYTHON = SOURCE_DIR / "build" / "python"
if "SFCALC_REFERENCE_CALLS" not in os.environ and _BUILD_PYTHON.is_dir():
    sys.path.insert(0, str(_BUILD_PYTHON))
    os.environ["PYTHONPATH"] = os.pathsep.join(
        filter(None, [str(_BUILD_PYTHON), os.environ.get("PYTHONPATH")]))
    os.environ["SFCALC_REFERENCE_CALLS"] = str(_BUILD_PYTHON / "sfcalc_python_reference")

ROUTINES = list(manifest.ROUTINES)


def bits(values):
    """The bits of float64 values, so that NaNs and signed zeros compare exactly."""
    return np.ascontiguousarray(values, dtype=np.float64).view(np.uint64)


def reference_calls(calls):
    """The C++ library's own results for calls [(py_name, (args...)), ...]: a list of
    (value, report kind, sign) from tests/reference_calls.cpp, which calls sf::Name directly."""
    program = os.environ.get("SFCALC_REFERENCE_CALLS")
    if not program:
        pytest.fail("SFCALC_REFERENCE_CALLS names no program (run the tests through CTest)")
    lines = []
    for name, args in calls:
        hexes = " ".join(f"{int(b):016x}" for b in bits(np.array(args, dtype=np.float64)))
        lines.append(f"{name} {hexes}\n")
    done = subprocess.run([program], input="".join(lines), capture_output=True, text=True,
                          check=True)
    out = []
    for line in done.stdout.splitlines():
        value_bits, kind, sign = line.split()
        out.append((np.uint64(int(value_bits, 16)).view(np.float64), int(kind), int(sign)))
    assert len(out) == len(calls)
    return out
