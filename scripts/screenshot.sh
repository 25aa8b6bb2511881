#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program if needed, opens it on a virtual X display and saves a picture of
# its window, as it looks at start-up, to docs/screenshot.png.
#
# Usage: scripts/screenshot.sh [output.png]
# BUILD_DIR picks the build directory (default: the "default" preset's build/default);
# QT_SCALE_FACTOR=2 takes the picture at twice the size.
set -euo pipefail
cd "$(dirname "$0")/.."

output=${1:-docs/screenshot.png}
build_dir=${BUILD_DIR:-build/default}

bash scripts/setup.sh program test
if [ -n "${BUILD_DIR:-}" ]; then
  [ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -G Ninja >/dev/null
  cmake --build "$build_dir" --target shape-intersect
else
  cmake --preset default >/dev/null
  cmake --build --preset default --target shape-intersect
fi
program="$build_dir/app/shape-intersect"

workdir=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  local status=$?
  for pid in "$app_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$workdir"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

source scripts/virtual-display.sh
start_virtual_display
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=xcb "$program" >"$workdir/app.log" 2>&1 &
app_pid=$!
find_window() {
  window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
eventually find_window || { cat "$workdir/app.log" >&2; exit 1; }

# The picture is taken once two shots a moment apart agree: the window has painted.
settled() {
  import -window "$window" "$workdir/a.png" && sleep 0.2 &&
    import -window "$window" "$workdir/b.png" &&
    [ "$(compare -metric AE "$workdir/a.png" "$workdir/b.png" null: 2>&1)" = 0 ]
}
eventually settled
mkdir -p "$(dirname "$output")"
cp "$workdir/b.png" "$output"
echo "screenshot: $output ($(identify -format '%wx%h' "$output"), title $(LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME | sed 's/.*= //'))"
