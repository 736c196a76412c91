#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and the machine lacks.
# usage: scripts/setup.sh [--sanitizers | --generators]
#   --sanitizers  adds clang and its runtimes; --generators adds mpmath for tools/*.py
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev libbenchmark-dev libedit-dev)
case "${1:-}" in
  "") ;;
  --sanitizers) packages+=(clang libclang-rt-14-dev) ;;
  --generators) packages+=(python3-mpmath) ;;
  *) echo "usage: scripts/setup.sh [--sanitizers | --generators]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
