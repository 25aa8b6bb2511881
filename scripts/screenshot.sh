#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program if needed, opens it on a virtual X display under a window manager
# (openbox), and takes pictures of its window with the title bar, as a user sees it:
#   <folder>/screenshot.png                 the window at start-up;
#   <folder>/steps/<step>-before.png, ...-after.png
#                                           a plain drag (move), a Shift-drag (stretch), a
#                                           Ctrl-drag (turn) and a new first shape entered
#                                           with three clicks (enter), each before and
#                                           after, the before picture marked with the
#                                           pointer's path (a ring at the press, a dot at
#                                           the release) or the numbered clicks.
# Each step is one that changes the verdict, so the title bar differs between its two
# pictures; the script checks every title it expects and stops if one is not shown.
#
# Usage: scripts/screenshot.sh [folder]   (default: docs)
# BUILD_DIR picks the build directory (default: the "default" preset's build/default);
# QT_SCALE_FACTOR=2 takes the pictures at twice the size.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=${1:-docs}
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
wm_pid=
app_pid=
cleanup() {
  local status=$?
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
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

fail() {
  echo "screenshot: $*" >&2
  exit 1
}

source scripts/virtual-display.sh
start_virtual_display
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# openbox with its stock configuration: a title bar with the title, and the window placed
# where it fits.
openbox --config-file /etc/xdg/openbox/rc.xml >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
eventually wm_ready || { cat "$workdir/openbox.log" >&2; fail "openbox did not start"; }

QT_QPA_PLATFORM=xcb "$program" >"$workdir/app.log" 2>&1 &
app_pid=$!
find_window() {
  window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
eventually find_window || { cat "$workdir/app.log" >&2; fail "the window did not appear"; }
framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }
eventually framed || fail "openbox did not frame the window"

title() { LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
title_is() { [ "$(title)" = "$1" ]; }
expect_title() { eventually title_is "$1" || fail "the title is '$(title)', expected '$1'"; }

# The client area's place on the screen and the frame around it.
client_geometry() {
  local info
  info=$(xwininfo -id "$window")
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
  read -r frame_left frame_right frame_top frame_bottom < <(
    xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
}
client_geometry
scale=${QT_SCALE_FACTOR:-1}
# Screen position of surface pixel (x, y); Picture1 sits at (8, 8) of the client area.
at() {
  awk -v x="$1" -v y="$2" -v s="$scale" -v X="$X" -v Y="$Y" \
    'BEGIN { printf "%d %d\n", X + (8 + x) * s + s / 2, Y + (8 + y) * s + s / 2 }'
}
# Position of surface pixel (x, y) in a picture of the frame.
in_picture() {
  awk -v x="$1" -v y="$2" -v s="$scale" -v l="$frame_left" -v t="$frame_top" \
    'BEGIN { printf "%d,%d", l + (8 + x) * s + s / 2, t + (8 + y) * s + s / 2 }'
}

# Written without time stamps, so that the same picture is the same file.
png_out=(-define png:exclude-chunks=date,time)

# The frame with the window, once two shots a moment apart agree: the window has painted.
# The pointer waits off the window first, so that no tooltip covers it.
shoot() {
  xdotool mousemove --sync 1270 710
  settled() {
    import -window root -crop "$((WIDTH + frame_left + frame_right))x$((HEIGHT + frame_top + frame_bottom))+$((X - frame_left))+$((Y - frame_top))" +repage "$workdir/a.png" &&
      sleep 0.3 &&
      import -window root -crop "$((WIDTH + frame_left + frame_right))x$((HEIGHT + frame_top + frame_bottom))+$((X - frame_left))+$((Y - frame_top))" +repage "$workdir/b.png" &&
      [ "$(compare -metric AE "$workdir/a.png" "$workdir/b.png" null: 2>&1)" = 0 ]
  }
  eventually settled || fail "the window did not settle"
  mkdir -p "$(dirname "$1")"
  convert "$workdir/b.png" "${png_out[@]}" "$1"
  echo "screenshot: $1 ($(identify -format '%wx%h' "$1"), title $(title))"
}

# drag <key or -> <picture stem> x0 y0 x1 y1 ...: the picture before, marked with the path,
# then the drag from the first point through the others, then the picture after.
drag() {
  local key=$1 stem=$2
  shift 2
  shoot "$stem-before.png"
  local path=() point
  local args=("$@")
  for ((i = 0; i < ${#args[@]}; i += 2)); do
    path+=("$(in_picture "${args[i]}" "${args[i + 1]}")")
  done
  local first=${path[0]} last=${path[${#path[@]} - 1]}
  convert "$stem-before.png" -fill none -stroke '#D04000' -strokewidth "$scale" \
    -draw "polyline ${path[*]}" \
    -draw "circle $first $(awk -F, -v s="$scale" '{ print $1 + 4 * s "," $2 }' <<<"$first")" \
    -fill '#D04000' \
    -draw "circle $last $(awk -F, -v s="$scale" '{ print $1 + 2 * s "," $2 }' <<<"$last")" \
    "${png_out[@]}" "$stem-before.png"
  # shellcheck disable=SC2046 # at prints two words
  xdotool mousemove --sync $(at "$1" "$2")
  shift 2
  [ "$key" = - ] || xdotool keydown "$key"
  xdotool mousedown 1
  while [ $# -gt 0 ]; do
    sleep 0.05
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(at "$1" "$2")
    shift 2
  done
  xdotool mouseup 1
  [ "$key" = - ] || xdotool keyup "$key"
}

# A click at window pixel (x, y).
# shellcheck disable=SC2046 # awk prints two words
click_at_window() { xdotool mousemove --sync $(awk -v x="$1" -v y="$2" -v s="$scale" -v X="$X" -v Y="$Y" \
  'BEGIN { printf "%d %d\n", X + x * s + s / 2, Y + y * s + s / 2 }') click 1; }
# enter <picture stem> x0 y0 x1 y1 ...: chooses 1つ目の図形作成, takes the picture before,
# marked with the numbered clicks, then clicks at each point.
enter() {
  local stem=$1
  shift
  # Option1(0): 137 x 25 at (288, 8).
  click_at_window $((288 + 68)) $((8 + 12))
  shoot "$stem-before.png"
  local draw=() n=0 point
  local args=("$@")
  for ((i = 0; i < ${#args[@]}; i += 2)); do
    n=$((n + 1))
    point=$(in_picture "${args[i]}" "${args[i + 1]}")
    draw+=(-fill none -draw "circle $point $(awk -F, -v s="$scale" '{ print $1 + 4 * s "," $2 }' <<<"$point")")
    draw+=(-fill '#D04000' -draw "text $(awk -F, -v s="$scale" '{ print $1 + 6 * s "," $2 - 4 * s }' <<<"$point") '$n'")
  done
  convert "$stem-before.png" -stroke '#D04000' -strokewidth "$scale" -pointsize $((12 * ${scale%.*})) \
    "${draw[@]}" "${png_out[@]}" "$stem-before.png"
  while [ $# -gt 0 ]; do
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(at "$1" "$2") click 1
    shift 2
  done
}

expect_title "（交差）"
shoot "$folder/screenshot.png"

# Move: the triangle, dragged 100 pixels down, comes clear of the square.
drag - "$folder/steps/move" 150 20 150 45 150 70 150 95 150 120
expect_title "（交差していない）"
shoot "$folder/steps/move-after.png"

# Stretch: Shift-dragging the square away from its centre mark (55, 55) widens it by half
# and heightens it by two fifths, down onto the triangle.
drag shift "$folder/steps/stretch" 85 85 90 89 95 93 100 97
expect_title "（交差）"
shoot "$folder/steps/stretch-after.png"

# Turn: Ctrl-dragging the square a quarter turn about its centre mark, from 40 pixels to
# its right to 30 above it, turns it and shrinks it to three quarters, clear of the triangle.
drag ctrl "$folder/steps/turn" 95 55 92 41 84 31 71 26 55 25
expect_title "（交差していない）"
shoot "$folder/steps/turn-after.png"

# Entry: after 1つ目の図形作成, three clicks make a new first shape, a triangle that reaches
# into the blue one. The picture before shows the chosen mode and the three clicks to come.
enter "$folder/steps/enter" 150 60 230 100 140 200
expect_title "（交差）"
shoot "$folder/steps/enter-after.png"
