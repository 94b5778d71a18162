#!/usr/bin/env bash
# names-from-tags on small MP3 files (ID3v2.3 text frames + ID3v1) beside a mutagen loop that reads the
# same fields and renames with os.rename (bench/names_from_tags_peer.py), same files, same run, warm
# cache; each run renames a fresh hard-linked copy of the generated tree. The fastest of three runs counts.
#   bench/names_from_tags_bench.sh [FILES] [FOLDER]      (default 100000 files in 1000 folders)
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-100000}
work=$(mktemp -d "${2:-/tmp}/names-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
bench/make_tagged_files.py "$files" $(( (files + 99) / 100 )) "$work/source"
export VELTRASOND_DATA="$work/data"
find "$work/source" -type f -exec cat {} + > /dev/null   # warm the cache
fresh="rm -rf $work/run && cp -al $work/source $work/run"
hyperfine --warmup 1 --runs 3 --export-json "$work/times.json" \
  --prepare "$fresh" -n veltrasond "build/veltrasond-cli --yes names-from-tags $work/run 2> /dev/null" \
  --prepare "$fresh" -n mutagen "/usr/bin/python3 bench/names_from_tags_peer.py $work/run"
/usr/bin/python3 - "$work/times.json" "$files" <<'PY'
import json, sys
runs = {r["command"]: r["min"] for r in json.load(open(sys.argv[1]))["results"]}
ours, peer = runs["veltrasond"], runs["mutagen"]
print("%s files: veltrasond %.2f s, mutagen loop %.2f s: mutagen/veltrasond %.2f (goal >= 2)"
      % (sys.argv[2], ours, peer, peer / ours))
PY
