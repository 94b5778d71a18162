#!/usr/bin/env bash
# Screenshots of the windows where a user decides, under a real X server with a window manager
# (Xvfb + openbox), driven with xdotool:
#   result-counts.png       the result step of a pending duplicate result, with its counts
#   evaluation-message.png  the evaluation window with its delete confirmation in front of it
#   evaluation-prompt.png   the evaluation window with Qt's input dialog ("Springen") in front of it
#   folder-dialog.png       Qt's folder dialog of the directory step, in German
#   start-question.png      the question before a search, with German buttons
#   status-window.png       the status window of a running search, beside the main window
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
await() {
  for _ in $(seq 150); do
    if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
      sleep 1
      return
    fi
    sleep 0.2
  done
  import -window root "$out/timeout.png"
  echo "no window \"$1\" within 30 s, see $out/timeout.png" >&2
  exit 1
}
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
sleep 1
# The button's place on the 1400x900 screen, where openbox puts the main window.
xdotool mousemove 980 517 click 1
await "Doppelte Dateien gefunden"
xdotool key Delete
await "Bestätigung"
shot evaluation-message.png
xdotool key Escape  # "Nein": nothing is deleted
# "Springen": Qt's own input dialog, with German buttons.
sleep 0.5
xdotool mousemove 838 597 click 1
await "Springe zu anderer Abfrageposition"
shot evaluation-prompt.png
xdotool key Escape
stop_program

# A search the user aborts: the similar search over many files, driven through the wizard.
rm -f "$work/data/dp_work.tmp"
python3 - "$work/many" <<'PY'
import os, sys
for d in range(600):
    folder = os.path.join(sys.argv[1], f"Album{d:03}")
    os.makedirs(folder)
    for i in range(150):
        with open(os.path.join(folder, f"Interpret {i % 97} - Titel {i}.mp3"), "wb") as f:
            f.write(b"x" * 66)
PY
start_program
xdotool mousemove 508 222 click 1  # "Doppelte Dateien finden"
sleep 1
xdotool mousemove 867 225 click 1  # "Doppelte Dateien (ähnlich Dateiinformationen)": the directory step
sleep 1.5
xdotool mousemove 486 225 click 1  # "Verzeichnis hinzufügen"
await "Bitte Verzeichnis wählen"
shot folder-dialog.png
xdotool type --delay 5 "$work/many"
xdotool key Return
until [ -n "$(xdotool search --onlyvisible --name 'Veltrasond_Portable' 2>/dev/null)" ] && sleep 12; do :; done
xdotool mousemove 1031 698 click 1  # "Weiter": the function's settings
sleep 1.5
xdotool mousemove 1018 274 click 1  # "Beginnen"
sleep 1.5
shot start-question.png
xdotool key Return
until status=$(xdotool search --onlyvisible --name "Duplikatsuche" 2>/dev/null | head -1) && [ -n "$status" ]; do sleep 0.02; done
sleep 0.3
shot status-window.png
# "Abbrechen" of the status window, which opens beside the main window (here over its right edge).
xdotool mousemove 1349 517 click 1
sleep 2
shot result-aborted.png
stop_program
