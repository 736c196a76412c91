#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and the machine lacks.
# Recommended packages are never installed: they would bring what the project must not have
# (Dask recommends pandas, whose recommendations bring SciPy's special functions).
# usage: scripts/setup.sh [--sanitizers] [--generators] [--peers] [--python]
#   --sanitizers  adds clang and its runtimes
#   --generators  adds mpmath, for the generators under tools/
#   --peers       adds what the accuracy and speed reports need (tools/accuracy, bench/peers_bench):
#                 the peer libraries GSL, Boost.Math and muParser, mpmath and matplotlib. Neither
#                 the build nor the tests use them. (matplotlib's fonttools needs SciPy or
#                 munkres: naming munkres keeps SciPy out.)
#   --python      adds what the Python package and its tests need (python/): the headers,
#                 NumPy, pytest, Hypothesis, Dask and its distributed scheduler, venv, setuptools
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev libbenchmark-dev libedit-dev)
for option in "$@"; do
  case "$option" in
    --sanitizers) packages+=(clang libclang-rt-14-dev) ;;
    --generators) packages+=(python3-mpmath) ;;
    --peers) packages+=(libgsl-dev libboost-math-dev libmuparser-dev python3-mpmath python3-matplotlib python3-munkres python3-numpy) ;;
    --python) packages+=(python3-dev python3-numpy python3-pytest python3-hypothesis python3-dask python3-distributed python3-venv python3-setuptools python3-wheel) ;;
    *) echo "usage: scripts/setup.sh [--sanitizers] [--generators] [--peers] [--python]" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
