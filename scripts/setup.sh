#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12). Safe to run again:
# it only calls apt-get when a package is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libqt6svg6 qt6-translations-l10n
  libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libjpeg-dev zlib1g-dev libmpg123-dev libsndfile1-dev
  ffmpeg sox lame flac vorbis-tools python3-mutagen eyed3 id3v2 jdupes libchromaprint-tools kid3-cli
  xvfb xauth xdotool imagemagick hyperfine gawk xdg-utils openbox
  desktop-file-utils appstream dpkg-dev qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools trash-cli debootstrap
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
