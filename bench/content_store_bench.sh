#!/usr/bin/env bash
# The whole duplicates-by-content search over MP3 files, first with an empty fingerprint store (every
# file decoded and fingerprinted) and again with the store the first run filled (only the comparison
# is left), same files, same run, warm cache. Prints the ratio of the two times.
#   bench/content_store_bench.sh [FILES] [SECONDS] [FOLDER]      (defaults: 1000 files of 180 s;
# a recording of 10 s is too short for a fingerprint, one of 30 s is long enough)
# The files are copies of FILES/50 generated recordings (groups of 50 alike).
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-1000}
length=${2:-180}
work=$(mktemp -d "${3:-/tmp}/content-store-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/masters" "$work/files" "$work/data"
masters=$(( (files + 49) / 50 ))
# Distinct recordings: noise (a new one each time) under a tone of its own, two encoders at a time.
seq 1 "$masters" | xargs -P2 -I{} sh -c \
  "sox -n -r 44100 -c 2 -b 16 -t wav - synth $length pinknoise sine \$((200 + 37 * {})) 2>/dev/null |
   lame --quiet -b 128 - '$work/masters/{}.mp3'"
for i in $(seq 1 "$files"); do
  cp "$work/masters/$(( (i - 1) % masters + 1 )).mp3" "$work/files/$i.mp3"
done
cat "$work/files"/* > /dev/null   # warm the cache
export VELTRASOND_DATA="$work/data"
search="build/veltrasond-cli duplicates --content --threads 2 --all $work/files"
now() { date +%s.%N; }
start=$(now); $search > /dev/null; empty_end=$(now)
$search > /dev/null; filled_end=$(now)
empty=$(/usr/bin/python3 -c "print($empty_end - $start)")
filled=$(/usr/bin/python3 -c "print($filled_end - $empty_end)")
/usr/bin/python3 - "$files" "$empty" "$filled" <<'PY'
import sys
files, empty, filled = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
print("%d files: empty store %.2f s, filled store %.2f s: ratio %.1f (goal >= 20)" % (files, empty, filled, empty / filled))
PY
