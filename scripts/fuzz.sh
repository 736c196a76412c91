#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for a bounded time: the
# evaluator (evaluate_fuzz, from fuzz/corpus), the function library (library_fuzz, from
# fuzz/library_corpus) and the C interface (c_interface_fuzz, from fuzz/c_interface_corpus).
# The fuzzers' progress lines go to a log; what is printed is their final statistics, or, when one finds something, the end of its log with the report. Inputs that fail
# are kept under build-fuzz/; the library fuzzer's grown corpus stays in
# build-fuzz/library_corpus for scripts/replay_slow_calls.sh.
# usage: scripts/fuzz.sh [SECONDS [TARGET...]]   (default 60 s for each target)
#        extra libFuzzer flags in SFCALC_FUZZ_FLAGS (e.g. "-runs=8400000 -jobs=12 -workers=12",
#        about 10^8 executions in all); with SFCALC_FUZZ_SURVEY=1 the library fuzzer lists what
#        breaks its properties outside the regions the accuracy contract bounds, once per routine
#        and kind, and stops on a sanitizer report or on a failure inside those regions.
#        The build uses SFCALC_BUILD_JOBS jobs (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(evaluate_fuzz library_fuzz)
bash scripts/setup.sh --sanitizers
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSFCALC_FUZZ=ON -DSFCALC_SANITIZE=ON -DBUILD_TESTING=OFF -DSFCALC_BUILD_BENCH=OFF \
  -DSFCALC_WERROR="${SFCALC_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz -j"${SFCALC_BUILD_JOBS:-4}" --target "${targets[@]}" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  case "$target" in
    evaluate_fuzz) seeds=fuzz/corpus dict=build-fuzz/fuzz/evaluate.dict max_len=256 corpus="$work/evaluate" ;;
    library_fuzz) seeds=fuzz/library_corpus dict=fuzz/library.dict max_len=64
      corpus=build-fuzz/library_corpus ;;
    c_interface_fuzz) seeds=fuzz/c_interface_corpus dict=fuzz/library.dict max_len=256
      corpus="$work/c_interface" ;;
    *) echo "unknown target $target" >&2; exit 2 ;;
  esac
  mkdir -p "$corpus"
  cp "$seeds"/* "$corpus/"
  log="$work/$target.log"
  status=0
  # shellcheck disable=SC2086
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "./build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" \
    -print_final_stats=1 -dict="$dict" -artifact_prefix="$PWD/build-fuzz/$target-" \
    ${SFCALC_FUZZ_FLAGS:-} "$corpus" >"$log" 2>&1 || status=$?
  if ((status)); then
    tail -n 60 "$log"
    echo "$target failed (status $status); the input is under build-fuzz/"
    exit "$status"
  fi
  echo "$target:"
  grep -h -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added|Done )' "$log" fuzz-*.log 2>/dev/null | tail -n 4 || true
  # The coverage each run reached (edges, features, corpus).
  grep -h -E '^#[0-9]+[[:space:]]+DONE' "$log" fuzz-*.log 2>/dev/null || true
  # The property findings of a survey run, one line each.
  grep -h -E '^[A-Z][A-Za-z0-9]*\(.*\): ' "$log" fuzz-*.log 2>/dev/null | sort -u || true
  rm -f fuzz-*.log
done
