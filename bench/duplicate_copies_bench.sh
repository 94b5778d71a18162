#!/usr/bin/env bash
# The search for exact copies (veltrasond-cli duplicates --copies) beside jdupes on the same generated
# tree in the same run, warm cache.
#   bench/duplicate_copies_bench.sh [FILES] [MEAN_KB] [FOLDER]      (defaults: 20000 files of ~256 KB, ~5 GB)
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-20000}
mean_kb=${2:-256}
work=$(mktemp -d "${3:-/tmp}/copies-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
bench/make_duplicate_tree.py "$work/tree" "$files" "$mean_kb"
du -sh "$work/tree"
export VELTRASOND_DATA="$work/data"
find "$work/tree" -type f -exec cat {} + > /dev/null   # warm the cache
hyperfine --warmup 1 --runs 3 --export-json "$work/times.json" \
  -n veltrasond "build/veltrasond-cli duplicates --copies --all $work/tree > /dev/null" \
  -n jdupes "jdupes -r -q $work/tree > /dev/null"
/usr/bin/python3 - "$work/times.json" <<'PY'
import json, sys
runs = {r["command"]: r["mean"] for r in json.load(open(sys.argv[1]))["results"]}
ours, peer = runs["veltrasond"], runs["jdupes"]
print("veltrasond %.2f s, jdupes %.2f s: ratio %.2f (goal <= 1)" % (ours, peer, ours / peer))
PY
