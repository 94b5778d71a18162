#!/usr/bin/env bash
# Installs the Debian package of a build into a clean Debian 12 and starts both programs there, which
# shows that the package declares every dependency it needs.
#
#   scripts/deb-install-check.sh BUILD_FOLDER
#
# Needs root and debootstrap (scripts/setup.sh installs it) and reaches Debian's package mirror
# (DEBIAN_MIRROR, default http://deb.debian.org/debian). Exits 77 when it cannot run here. The clean
# base system is made once and kept as BUILD_FOLDER/deb-install-check/debian12-base.tar.gz; the packages
# apt downloads are kept beside it, so a second run only unpacks and installs.
set -euo pipefail
export PATH="/usr/sbin:/sbin:$PATH" LC_ALL=C.UTF-8

[ $# -eq 1 ] || { echo "Aufruf: $0 BUILD_FOLDER" >&2; exit 2; }
build=$(realpath "$1")
if [ "$(id -u)" -ne 0 ]; then echo "skipped: needs root (chroot)"; exit 77; fi
if ! command -v debootstrap >/dev/null; then echo "skipped: debootstrap is missing (scripts/setup.sh)"; exit 77; fi
[ -f "$build/CPackConfig.cmake" ] || { echo "no CPackConfig.cmake in $build" >&2; exit 2; }

mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
work=$build/deb-install-check
base=$work/debian12-base.tar.gz
downloads=$work/apt-archives
mkdir -p "$work" "$downloads"

if [ ! -f "$base" ]; then
  echo "== debootstrap bookworm (once; kept as $base)"
  fresh=$(mktemp -d "$work/base.XXXXXX")
  debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$work/debootstrap.log" 2>&1 \
    || { tail -20 "$work/debootstrap.log"; rm -rf --one-file-system "$fresh"; exit 1; }
  tar -C "$fresh" -czf "$base.part" . && mv "$base.part" "$base"
  rm -rf --one-file-system "$fresh"
fi

root=$(mktemp -d "$work/root.XXXXXX")
package=$(mktemp -d "$work/package.XXXXXX")
# --one-file-system: nothing of the host is mounted inside, and should it ever be, it stays untouched.
trap 'rm -rf --one-file-system "$root" "$package"' EXIT
tar -C "$root" -xzf "$base"

echo "== cpack -G DEB"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$package" >"$package/cpack.log" 2>&1 \
  || { cat "$package/cpack.log"; exit 1; }
debs=("$package"/veltrasond_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single veltrasond_*.deb from cpack" >&2; exit 1; }
cp "${debs[0]}" "$root/tmp/"
dpkg-deb --field "${debs[0]}" Depends

# Bookworm with its updates, as a user's system has them (the build links against those).
security=${mirror%/debian}/debian-security
[ "$security" != "$mirror" ] || security=http://deb.debian.org/debian-security
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
cp -a "$downloads/." "$root/var/cache/apt/archives/"

echo "== apt-get install ./$(basename "${debs[0]}") (without recommended packages)"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -q >"$package/apt.log" 2>&1 || { cat "$package/apt.log"; exit 1; }
in_root sh -c 'cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./veltrasond_*.deb' \
  >>"$package/apt.log" 2>&1 || { cat "$package/apt.log"; exit 1; }
cp -a "$root/var/cache/apt/archives/"*.deb "$downloads/" 2>/dev/null || true

echo "== the programs start"
in_root veltrasond-cli --version
in_root veltrasond-cli undo --list
in_root env QT_QPA_PLATFORM=offscreen veltrasond --version
# The command line program reads pictures through the module it loads on first use: a picture whose
# name gives no kind gets the MIME type of what it turns out to be.
ffmpeg -v error -y -f lavfi -i "sine=d=0.2" "$root/tmp/a.flac"
ffmpeg -v error -y -f lavfi -i color=red:s=8x8 -frames:v 1 -f image2 -c:v png "$root/tmp/front.bild"
in_root veltrasond-cli tag /tmp/a.flac --cover-add 3:/tmp/front.bild
in_root veltrasond-cli info --json /tmp/a.flac | grep -q '"CoverMime":"image/png"' \
  || { echo "the installed veltrasond-cli reads no pictures" >&2; exit 1; }
# It opens libsndfile and libmpg123 the first time it decodes audio.
ffmpeg -v error -y -f lavfi -i "sine=d=40" -c:a libmp3lame "$root/tmp/a.mp3"
ffmpeg -v error -y -f lavfi -i "sine=d=40" "$root/tmp/b.flac"
fingerprints=$(in_root veltrasond-cli fingerprint --no-store --decoder intern /tmp/b.flac /tmp/a.mp3)
[ "$(printf '%s\n' "$fingerprints" | grep -c "$(printf '\tA\t')")" = 2 ] \
  || { echo "the installed veltrasond-cli decodes no audio: $fingerprints" >&2; exit 1; }
# The interface is German: Qt's own buttons and dialogs need Qt's German texts.
[ -f "$root/usr/share/qt6/translations/qtbase_de.qm" ] || { echo "Qt's German texts are not installed" >&2; exit 1; }
echo "== the package installs and starts on a clean Debian 12"
