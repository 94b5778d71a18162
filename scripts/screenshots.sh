#!/usr/bin/env bash
# Renews the README's pictures (docs/images/*.png): makes a small tagged collection with copies and
# one MP3 with a cover, runs a duplicate search over it, then shows the program's windows (the tag
# editor on that MP3 last) under Xvfb with openbox and saves a picture of each. Needs a build (default ./build) and scripts/setup.sh's packages.
#
#   scripts/screenshots.sh [BUILD_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Private data, settings and trash: nothing of the user's is touched.
export VELTRASOND_DATA=$work/data XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

music=$work/Musik
songs=(
  "ABBA|Waterloo|Waterloo" "ABBA|SOS|ABBA" "Queen|Innuendo|Innuendo" "Queen|Bicycle Race|Jazz"
  "The Beatles|Help!|Help!" "The Beatles|Yesterday|Help!" "Kraftwerk|Autobahn|Autobahn" "Nena|Irgendwie, irgendwo, irgendwann|Feuer und Flamme"
)
number=0
for song in "${songs[@]}"; do
  IFS='|' read -r artist title album <<<"$song"
  number=$((number + 1))
  folder="$music/$artist/$album"
  mkdir -p "$folder"
  sox -q -n -r 44100 -c 2 -b 16 "$work/tone.wav" synth "$((2 + number % 3))" sine "$((200 + 40 * number))"
  lame --quiet -b 128 --tt "$title" --ta "$artist" --tl "$album" --tn "$number" "$work/tone.wav" \
    "$folder/$(printf '%02d' "$number") $title.mp3"
done
# The tag editor's file: more fields and a cover.
convert -size 300x300 gradient:'#1d3557-#e76f51' -gravity center -fill white -pointsize 44 -annotate 0 'Waterloo' \
  "$work/cover.jpg"
sox -q -n -r 44100 -c 2 -b 16 "$work/tone.wav" synth 4 sine 330
edited="$music/ABBA/Waterloo/ABBA - Waterloo.mp3"
lame --quiet -b 192 --add-id3v2 --tt Waterloo --ta ABBA --tl Waterloo --ty 1974 --tn 1 --tg Pop \
  --tc "Eurovision 1974" "$work/tone.wav" "$edited"
mid3v2 --quiet --picture "$work/cover.jpg:Cover:3:image/jpeg" "$edited"
# Copies in a second folder, as a forgotten backup leaves them.
mkdir -p "$music/Sicherung 2019"
cp "$music/ABBA/Waterloo/01 Waterloo.mp3" "$music/Queen/Jazz/04 Bicycle Race.mp3" \
   "$music/The Beatles/Help!/06 Yesterday.mp3" "$music/Sicherung 2019/"
cp "$music/Kraftwerk/Autobahn/07 Autobahn.mp3" "$music/Sicherung 2019/Autobahn (Kopie).mp3"
"$build/veltrasond-cli" duplicates --copies --all "$music" >/dev/null

mkdir -p "$root/docs/images"
xvfb-run -a -s "-screen 0 1100x720x24" bash -c 'openbox >/dev/null 2>&1 & sleep 1; "$0" "$@"' \
  "$build/veltrasond-screenshots" "$root/docs/images" "$edited"
