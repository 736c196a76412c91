"""Builds the extension sfcalc._ufuncs with the project's CMake build and installs the package.

    /usr/bin/python3 -m venv --system-site-packages ENV
    ENV/bin/pip install --no-index --no-build-isolation ./python

CMake configures the repository (the folder above this one) in a temporary folder for the
interpreter running pip, builds the target sfcalc_python alone, and the extension and the
generated typing stub join the package's modules. CMAKE_BUILD_PARALLEL_LEVEL sets the number of
compile jobs (default: the cores of the machine); SFCALC_CMAKE_ARGS adds options to the configure
step.
"""

import atexit
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent.parent
# The package's version is the project's.
VERSION = re.search(r"project\(sfcalc VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text())[1]


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        target = pathlib.Path(self.get_ext_fullpath(ext.name)).resolve()
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        with tempfile.TemporaryDirectory(prefix="sfcalc-build-") as build:
            subprocess.run(["cmake", "-S", str(ROOT), "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                            "-DSFCALC_PYTHON=ON", f"-DPython3_EXECUTABLE={sys.executable}",
                            "-DBUILD_TESTING=OFF", "-DSFCALC_BUILD_BENCH=OFF",
                            *shlex.split(os.environ.get("SFCALC_CMAKE_ARGS", ""))], check=True)
            subprocess.run(["cmake", "--build", build, "--target", "sfcalc_python",
                            "--parallel", jobs], check=True)
            package = pathlib.Path(build, "python", "sfcalc")
            built = [p for p in package.iterdir() if p.name.startswith("_ufuncs.")]
            if len(built) != 1:
                sys.exit(f"setup.py: expected one built extension in {package}, found {built}")
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(built[0], target)
            shutil.copyfile(package / "__init__.pyi", target.parent / "__init__.pyi")


# setuptools' own build folders go to a temporary folder, not beside this file.
SCRATCH = tempfile.mkdtemp(prefix="sfcalc-setuptools-")
atexit.register(shutil.rmtree, SCRATCH, True)
setup(version=VERSION, ext_modules=[Extension("sfcalc._ufuncs", sources=[])],
      cmdclass={"build_ext": CMakeBuild},
      options={"build": {"build_base": SCRATCH}, "egg_info": {"egg_base": SCRATCH}})
