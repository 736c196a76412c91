#!/usr/bin/env bash
# Fails when the library's sources (mathlib/ and include/sfcalc/) differ from those the accuracy
# report was made from: docs/ACCURACY.md and docs/accuracy/figures.tsv carry the hash of the
# sources they measured, and this recomputes it. After a change of results, regenerate the report
# (tools/accuracy/run, with the warm cache) at the end of the piece of work.
#   scripts/check_report_stamp.sh           compare
#   scripts/check_report_stamp.sh --print   print the hash of the current sources
set -euo pipefail
cd "$(dirname "$0")/.."
# sha256 of the list "sha256  path" of every file, paths sorted bytewise.
hash=$(find mathlib include/sfcalc -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum |
  sha256sum | cut -c1-64)
if [[ "${1:-}" == "--print" ]]; then
  echo "$hash"
  exit 0
fi
status=0
for file in docs/ACCURACY.md docs/accuracy/figures.tsv; do
  stamp=$(grep -o -m1 'sources sha256 [0-9a-f]\{64\}' "$file" 2>/dev/null | cut -d' ' -f3 || true)
  if [[ -z "$stamp" ]]; then
    echo "$file: no stamp of the library's sources; regenerate it with tools/accuracy/run" >&2
    status=1
  elif [[ "$stamp" != "$hash" ]]; then
    echo "$file was made from other library sources (sha256 $stamp, now $hash);" \
      "regenerate it with tools/accuracy/run" >&2
    status=1
  fi
done
[[ $status == 0 ]] && echo "the accuracy report matches the library's sources ($hash)"
exit $status
