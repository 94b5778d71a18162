#!/usr/bin/env bash
# Fingerprints of many mixed files (MP3, FLAC, WAV; a third each) on 2 processes with the built-in
# decoders and with FFmpeg in pipe mode, beside chromaprint's fpcalc on the same files in the same
# run (xargs -P2 -n1 fpcalc -length 0 -ignore-errors), warm cache. Prints the ratios and the largest
# resident size of one process of each.
#   bench/fingerprint_bench.sh [FILES] [SECONDS] [FOLDER]      (defaults: 2000 files of 240 s)
# The files are copies of three generated recordings, so a run needs FILES x about 25 MB of disk.
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-2000}
length=${2:-240}
work=$(mktemp -d "${3:-/tmp}/fingerprint-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/files" "$work/data"
sox -n -r 44100 -c 2 -b 16 "$work/master.wav" synth "$length" pinknoise sine 220 tremolo 0.5 70 2>/dev/null
flac -s -f "$work/master.wav" -o "$work/master.flac"
lame --quiet -b 192 "$work/master.wav" "$work/master.mp3"
for i in $(seq 1 "$files"); do
  case $((i % 3)) in
    0) cp "$work/master.wav" "$work/files/$i.wav" ;;
    1) cp "$work/master.flac" "$work/files/$i.flac" ;;
    2) cp "$work/master.mp3" "$work/files/$i.mp3" ;;
  esac
done
du -sh "$work/files"
find "$work/files" -type f > "$work/list"
cat "$work/files"/* > /dev/null   # warm the cache
export VELTRASOND_DATA="$work/data"
cli=build/veltrasond-cli
hyperfine --runs 1 --export-json "$work/times.json" \
  -n builtin "xargs -P2 -n50 $cli fingerprint --no-store --decoder intern < $work/list > /dev/null" \
  -n pipe "xargs -P2 -n50 $cli fingerprint --no-store --decoder pipe < $work/list > /dev/null 2>&1" \
  -n fpcalc "xargs -P2 -n1 fpcalc -length 0 -ignore-errors < $work/list > /dev/null"
rss() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
mid=$(sed -n '1,50p' "$work/list")
echo "largest resident size (KB) for 50 files: builtin $(rss $cli fingerprint --no-store --decoder intern $mid)," \
  "pipe $(rss $cli fingerprint --no-store --decoder pipe $mid), one file: builtin" \
  "$(rss $cli fingerprint --no-store --decoder intern $(sed -n 1p "$work/list")), fpcalc" \
  "$(rss fpcalc -length 0 -ignore-errors $(sed -n 1p "$work/list"))"
/usr/bin/python3 - "$work/times.json" <<'PY'
import json, sys
runs = {r["command"]: r["mean"] for r in json.load(open(sys.argv[1]))["results"]}
peer = runs["fpcalc"]
print("built-in %.2f s, ffmpeg pipe %.2f s, fpcalc %.2f s" % (runs["builtin"], runs["pipe"], peer))
print("ratio built-in/fpcalc %.2f (goal <= 1.0), pipe/fpcalc %.2f (goal <= 1.5)" % (runs["builtin"] / peer, runs["pipe"] / peer))
PY
