"""The package's build and its one documented install command, offline, into a virtual
environment that sees Debian's packages."""

import os
import pathlib
import subprocess
import sys

import numpy as np

import sfcalc
from conftest import SOURCE_DIR

CHECK = ("import sfcalc, numpy; print(sfcalc.__file__); "
         "print(sfcalc.jv(0.5, 1.0).hex(), sfcalc.hyp2f1(0.5, 1.5, 2.0, -3.0).hex(), "
         "len(sfcalc.UFUNC_NAMES))")


def clean_env():
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "PYTHONHOME")}
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", "4")
    return env


def run(command, **kwargs):
    done = subprocess.run([str(c) for c in command], capture_output=True, text=True, **kwargs)
    assert done.returncode == 0, f"{command}\n{done.stdout[-4000:]}\n{done.stderr[-4000:]}"
    return done


def test_pip_installs_the_package_into_a_venv_with_debians_packages(tmp_path):
    env_dir = tmp_path / "env"
    run(["/usr/bin/python3", "-m", "venv", "--system-site-packages", env_dir])
    # The README's command: nothing may come from a package index.
    run([env_dir / "bin" / "pip", "install", "--no-index", "--no-build-isolation",
         SOURCE_DIR / "python"], env=clean_env(), cwd=tmp_path)
    out = run([env_dir / "bin" / "python", "-c", CHECK], env=clean_env(), cwd=tmp_path)
    location, values = out.stdout.splitlines()
    assert pathlib.Path(location).is_relative_to(env_dir)
    assert values.split() == [float(sfcalc.jv(0.5, 1.0)).hex(),
                              float(sfcalc.hyp2f1(0.5, 1.5, 2.0, -3.0)).hex(),
                              str(len(sfcalc.UFUNC_NAMES))]
    assert (pathlib.Path(location).parent / "__init__.pyi").is_file()
    # Nothing was left in the source tree.
    assert not list((SOURCE_DIR / "python").glob("*.egg-info"))
    assert not (SOURCE_DIR / "python" / "build").exists()


def configure(tmp_path, name, *options, path_first=None):
    env = clean_env()
    if path_first is not None:
        env["PATH"] = f"{path_first}{os.pathsep}{env['PATH']}"
    return subprocess.run(["cmake", "-S", SOURCE_DIR, "-B", tmp_path / name, "-DSFCALC_PYTHON=ON",
                           "-DBUILD_TESTING=OFF", "-DSFCALC_BUILD_BENCH=OFF", *options],
                          capture_output=True, text=True, env=env)


def test_cmake_finds_debians_interpreter_or_fails(tmp_path):
    # Another python3 first on PATH (here one that cannot even start): Debian's is used, and
    # the configure step says so.
    decoy = tmp_path / "decoy"
    decoy.mkdir()
    (decoy / "python3").write_text("#!/bin/sh\nexit 1\n")
    (decoy / "python3").chmod(0o755)
    found = configure(tmp_path, "found", path_first=decoy)
    assert found.returncode == 0, found.stderr
    assert f"sfcalc Python package: /usr/bin/python3 (Python {sys.version.split()[0]}, " \
           f"NumPy {np.__version__})" in found.stdout
    # An interpreter without NumPy: the option never switches itself off, the step fails.
    bare = tmp_path / "bare"
    run(["/usr/bin/python3", "-m", "venv", "--without-pip", bare])
    failed = configure(tmp_path, "failed", f"-DPython3_EXECUTABLE={bare / 'bin' / 'python3'}")
    assert failed.returncode != 0
    assert "SFCALC_PYTHON is ON but Python 3 with its headers and NumPy was not found" in \
        " ".join(failed.stderr.split())
