#!/usr/bin/env bash
# tags-from-names on MP3 files of 5 MB (ID3v2.3 tag with a cover in front, ID3v1 at the end) beside
# `cp -r` of the same set, same run, warm cache. Every file's ID3v2 tag is rewritten, which copies the
# whole file into a temporary file that is fsync'ed before it replaces the original; plain `cp -r`
# syncs nothing, so `cp -r` followed by `sync` is timed too. The fastest of three runs counts.
#   bench/tags_from_names_bench.sh [FILES] [FOLDER]      (default 2000 files in 20 folders)
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-2000}
work=$(mktemp -d "${2:-/tmp}/tags-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
# One 5 MB MP3 (five minutes of noise at 128 kbit/s), tagged by mutagen, copied under the file names.
sox -n -r 44100 -c 2 -b 16 "$work/noise.wav" synth 312 pinknoise vol 0.3
lame --quiet -b 128 "$work/noise.wav" "$work/one.mp3"
/usr/bin/python3 - "$work/one.mp3" <<'PY'
import sys
from mutagen.id3 import APIC, ID3, TALB, TCOM, TIT2, TPE1
tag = ID3()
for frame in (TIT2(encoding=3, text="Old"), TPE1(encoding=3, text="Old"), TALB(encoding=3, text="Album"),
              TCOM(encoding=3, text="Composer"), APIC(encoding=3, mime="image/jpeg", type=3, data=b"\xff\xd8" * 30000)):
    tag.add(frame)
tag.save(sys.argv[1], v1=2, v2_version=3)
PY
for ((i = 0; i < files; i++)); do
  folder="$work/set/Folder $((i % 20))"
  mkdir -p "$folder"
  cp "$work/one.mp3" "$folder/Artist $((i / 2)) - Title $i.mp3"
done
rm "$work/noise.wav" "$work/one.mp3"
export VELTRASOND_DATA="$work/data"
size=$(du -sm "$work/set" | cut -f1)
find "$work/set" -type f -exec cat {} + > /dev/null   # warm the cache
hyperfine --warmup 1 --runs 3 --export-json "$work/times.json" \
  --prepare "rm -rf $work/copy" -n veltrasond "build/veltrasond-cli --yes tags-from-names --split artist,title --spaced $work/set 2> /dev/null" \
  --prepare "rm -rf $work/copy" -n "cp -r" "cp -r $work/set $work/copy" \
  --prepare "rm -rf $work/copy && sync" -n "cp -r + sync" "cp -r $work/set $work/copy && sync"
/usr/bin/python3 - "$work/times.json" "$files" "$size" <<'PY'
import json, sys
runs = {r["command"]: r["min"] for r in json.load(open(sys.argv[1]))["results"]}
ours, cp, cps = runs["veltrasond"], runs["cp -r"], runs["cp -r + sync"]
print("%s files (%s MB): veltrasond %.2f s (with fsync of every file), cp -r %.2f s, cp -r + sync %.2f s: "
      "veltrasond/cp %.2f, veltrasond/(cp + sync) %.2f (goal <= 1.3)"
      % (sys.argv[2], sys.argv[3], ours, cp, cps, ours / cp, ours / cps))
PY
