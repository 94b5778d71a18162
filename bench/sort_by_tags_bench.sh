#!/usr/bin/env bash
# sort-by-tags on 20,000 and on 100,000 small tagged MP3 files, half of the keys distinct (every
# artist has two files, so every file moves and half of them wait in the pending table first):
# the ratio of the two times (the fastest of three runs each) shows whether the run grows linearly (5)
# or worse.
#   bench/sort_by_tags_bench.sh [SMALL] [LARGE] [FOLDER]      (defaults 20000 and 100000 files)
set -euo pipefail
cd "$(dirname "$0")/.."
small=${1:-20000}
large=${2:-100000}
work=$(mktemp -d "${3:-/tmp}/sort-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
export VELTRASOND_DATA="$work/data"
for n in "$small" "$large"; do
  bench/make_tagged_files.py "$n" $(( (n + 99) / 100 )) "$work/source-$n"
  find "$work/source-$n" -type f -exec cat {} + > /dev/null
done
hyperfine --warmup 1 --runs 3 --export-json "$work/times.json" \
  --prepare "rm -rf $work/run && cp -al $work/source-$small $work/run" \
  -n "$small" "build/veltrasond-cli --yes sort-by-tags $work/run 2> /dev/null" \
  --prepare "rm -rf $work/run && cp -al $work/source-$large $work/run" \
  -n "$large" "build/veltrasond-cli --yes sort-by-tags $work/run 2> /dev/null"
/usr/bin/python3 - "$work/times.json" "$small" "$large" <<'PY'
import json, sys
runs = {r["command"]: r["min"] for r in json.load(open(sys.argv[1]))["results"]}
small, large = runs[sys.argv[2]], runs[sys.argv[3]]
print("sort-by-tags: %s files %.2f s, %s files %.2f s: ratio %.2f (files x%.0f, goal <= 6)"
      % (sys.argv[2], small, sys.argv[3], large, large / small, int(sys.argv[3]) / int(sys.argv[2])))
PY
