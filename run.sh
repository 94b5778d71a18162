#!/usr/bin/env bash
# Sets up, builds (Release) and starts the desktop program. Arguments are passed on.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das Programm braucht eine grafische Sitzung." >&2
  echo "Ohne Bildschirm: build/veltrasond-cli --help, oder: xvfb-run -a build/veltrasond" >&2
  exit 1
fi
exec build/veltrasond "$@"
