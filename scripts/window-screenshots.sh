#!/usr/bin/env bash
# Screenshots of the windows where a user decides, under a real X server with a window manager
# (Xvfb + openbox), driven with xdotool:
#   result-counts.png       the result step of a pending duplicate result, with its counts
#   evaluation-message.png  the evaluation window with its delete confirmation in front of it
#   result-aborted.png      the result step after a search the user aborted
# Usage: scripts/window-screenshots.sh [build folder] [output folder]
set -euo pipefail

build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-screenshots}")
mkdir -p "$out"
work=$(mktemp -d)
display=":$((70 + RANDOM % 20))"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; do sleep 0.1; done

# Waits until a window whose title matches is mapped and lets it draw.
await() { xdotool search --sync --onlyvisible --name "$1" >/dev/null; sleep 1; }
shot() { import -window root "$out/$1"; echo "screenshot: $out/$1"; }
start_program() {
  VELTRASOND_DATA="$work/data" "$build/veltrasond" >/dev/null 2>&1 &
  app=$!
  pids+=($app)
  await "Veltrasond_Portable - v"
}
stop_program() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
}

# Two groups of identical files, found by a copy search before.
mkdir -p "$work/music/Alben/Sommer" "$work/music/Sammlung" "$work/data"
for name in "Sommer/01 Sonne.mp3" "Sommer/02 Regen.mp3"; do
  head -c 3145728 /dev/urandom >"$work/music/Alben/$name"
  cp "$work/music/Alben/$name" "$work/music/Sammlung/$(basename "$name")"
done
{
  printf '\xef\xbb\xbf#DOPPELT\r\n'
  group=1
  for name in "01 Sonne.mp3" "02 Regen.mp3"; do
    for folder in "Alben/Sommer" "Sammlung"; do
      printf '%s\xc2\xa1\xc2\xa13145728\xc2\xa1%d\xc2\xa19999\xc2\xa1\xc2\xa1\r\n' "$work/music/$folder/$name" "$group"
    done
    group=$((group + 1))
  done
} >"$work/data/dp_work.tmp"

# A pending result opens the result step at start.
start_program
shot result-counts.png

# "Man. Auswahl fortsetzen", then Del on the first file: the confirmation opens in front.
window=$(xdotool search --onlyvisible --name "Veltrasond_Portable - v" | head -1)
xdotool mousemove --window "$window" "${MANUAL_X:-860}" "${MANUAL_Y:-330}" click 1
await "Doppelte Dateien gefunden"
xdotool key Delete
await "Bestätigung"
shot evaluation-message.png
xdotool key Escape
sleep 0.5
xdotool key Escape
stop_program
