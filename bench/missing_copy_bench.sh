#!/usr/bin/env bash
# "missing copy" of a missing list of FILES files of 1 MiB in 20 folders, keeping the structure, beside
# "cp -r" of the same tree; same files, same run, warm cache, a fresh target for every run. Every copy of
# veltrasond is synced before it takes its name; cp's are synced only in the third command (one "sync -f"
# at the end). The fastest of three runs counts.
#   bench/missing_copy_bench.sh [FILES] [FOLDER]      (default 1000 files)
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-1000}
work=$(mktemp -d "${2:-/tmp}/copy-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
for i in $(seq 1 "$files"); do
  mkdir -p "$work/source/f$((i % 20))"
  head -c 1048576 /dev/urandom > "$work/source/f$((i % 20))/$i.mp3"
done
export VELTRASOND_DATA="$work/data"
build/veltrasond-cli inventory create Quelle --all "$work/source" > /dev/null 2>&1
build/veltrasond-cli inventory empty > /dev/null 2>&1
build/veltrasond-cli --yes inventory compare --simple --name Liste Quelle neu --missing 2 > /dev/null 2>&1
cat "$work"/source/*/* > /dev/null   # warm the cache
hyperfine --warmup 1 --runs 3 --export-json "$work/times.json" \
  --prepare "rm -rf $work/target && mkdir $work/target" \
  -n veltrasond "build/veltrasond-cli --yes missing copy Liste --target $work/target --select $work/source --keep-structure > /dev/null" \
  --prepare "rm -rf $work/target && mkdir $work/target" \
  -n cp "cp -r $work/source $work/target/" \
  --prepare "rm -rf $work/target && mkdir $work/target" \
  -n cp+sync "cp -r $work/source $work/target/ && sync -f $work/target"
/usr/bin/python3 - "$work/times.json" "$files" <<'PY'
import json, sys
runs = {r["command"]: r["min"] for r in json.load(open(sys.argv[1]))["results"]}
ours, peer, synced = runs["veltrasond"], runs["cp"], runs["cp+sync"]
print("%s files of 1 MiB: veltrasond %.2f s, cp -r %.2f s (%.0f %%), cp -r + sync %.2f s (%.0f %%)"
      % (sys.argv[2], ours, peer, 100 * peer / ours, synced, 100 * synced / ours))
PY
