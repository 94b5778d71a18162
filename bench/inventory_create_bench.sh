#!/usr/bin/env bash
# "inventory create" on small tagged MP3 files (ID3v2.3 text frames + ID3v1) beside a mutagen loop that
# reads artist and title and the size of every file (bench/inventory_create_peer.py), same files, same
# run, warm cache. The fastest of three runs counts.
#   bench/inventory_create_bench.sh [FILES] [FOLDER]      (default 20000 files in 200 folders)
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-20000}
work=$(mktemp -d "${2:-/tmp}/inventory-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
bench/make_tagged_files.py "$files" $(( (files + 99) / 100 )) "$work/source"
export VELTRASOND_DATA="$work/data"
find "$work/source" -type f -exec cat {} + > /dev/null   # warm the cache
hyperfine --warmup 1 --runs 3 --export-json "$work/times.json" \
  -n veltrasond "build/veltrasond-cli inventory create Bench $work/source > /dev/null 2>&1" \
  -n mutagen "/usr/bin/python3 bench/inventory_create_peer.py $work/source > /dev/null"
/usr/bin/python3 - "$work/times.json" "$files" <<'PY'
import json, sys
runs = {r["command"]: r["min"] for r in json.load(open(sys.argv[1]))["results"]}
ours, peer = runs["veltrasond"], runs["mutagen"]
print("%s files: veltrasond %.2f s, mutagen loop %.2f s: mutagen/veltrasond %.2f (goal >= 5)"
      % (sys.argv[2], ours, peer, peer / ours))
PY
