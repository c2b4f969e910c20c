#!/usr/bin/env bash
# Builds SKEV and starts it on a copy of the demo cruise 2611.
# Usage: bash scripts/run-demo.sh [working-folder]
# The working folder (default: a new work-demo-YYYYmmdd-HHMMSS folder in the repository) gets a
# fresh copy of data/demo; the program writes only there, never into data/demo itself.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
repo="$(pwd)"

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target skev

work="$(realpath -m "${1:-$repo/work-demo-$(date +%Y%m%d-%H%M%S)}")"
case "$work/" in
  "$repo/data/"*)
    echo "The working folder must lie outside data/, which holds the demo's master copy." >&2
    exit 1 ;;
esac
if [ -e "$work" ] && [ -n "$(ls -A "$work" 2>/dev/null)" ]; then
  echo "The working folder $work exists and is not empty; choose a new one." >&2
  exit 1
fi
mkdir -p "$work"
cp -R "$repo/data/demo/." "$work/"
find "$work" -name .gitkeep -type f -delete

skev="$repo/build/skev"
[ -x "$skev" ] || skev="$repo/build/src/skev"

export SKEV_DRIVES="C=$work/C;Q=$work/Q"
echo "Demo cruise copied to $work"
echo "SKEV_DRIVES=$SKEV_DRIVES"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No screen: run on a virtual one and keep a picture of the window instead.
  shot="$work/skev-window.png"
  status=0
  xvfb-run -a -s "-screen 0 1600x1200x24" "$skev" --screenshot "$shot" || status=$?
  if [ -s "$shot" ]; then
    echo "Screenshot of the window saved to $shot"
  else
    echo "SKEV ended with status $status and saved no screenshot." >&2
    exit "$(( status == 0 ? 1 : status ))"
  fi
else
  "$skev"
fi
