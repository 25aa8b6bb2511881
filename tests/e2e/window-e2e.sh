#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the program on a virtual X display of its own and drives it with real X events:
# mode buttons, vertex clicks, plain, Shift and Ctrl drags, and Ctrl+Q at the end. After
# each step it reads the window title as the window manager sees it (_NET_WM_NAME and
# WM_NAME) and checks pixels of a screenshot of the screen.
#
# Usage: window-e2e.sh <path to shape-intersect> [scale]
# With a scale of 2 the program runs with QT_SCALE_FACTOR=2: every surface pixel is
# 2 x 2 screen pixels, and the pointer still lands on the surface pixel it points at. At
# 1.5 a surface pixel is one and a half screen pixels: the pointer lands within a third
# of a surface pixel of where it points, and each probe reads a screen pixel that lies
# wholly inside its surface pixel.
set -euo pipefail

program=${1:?usage: window-e2e.sh <shape-intersect> [scale]}
scale=${2:-1}
case "$scale" in
  1) halves=2 ;;
  1.5) halves=3 ;;
  2) halves=4 ;;
  *) echo "window-e2e: scale must be 1, 1.5 or 2" >&2 && exit 2 ;;
esac
# Screen pixels for `$1` window pixels, rounded up: the scale is `halves` halves.
scaled() { echo $(((halves * $1 + 1) / 2)); }

# A run that cannot finish in time is stopped with TERM, which still cleans up.
if [ -z "${WINDOW_E2E_DEADLINE:-}" ]; then
  exec timeout --kill-after=5 50 env WINDOW_E2E_DEADLINE=50 bash "$0" "$@"
fi
for tool in Xvfb xdotool xprop import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "window-e2e: $tool is missing; scripts/setup.sh installs it" >&2
    exit 1
  fi
done

workdir=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  local status=$?
  trap - EXIT INT TERM
  for pid in "$app_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then
      # The program may be held still (SIGSTOP) at this moment; it must run to end.
      kill -CONT "$pid" 2>/dev/null || true
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  if [ "$status" -ne 0 ] && [ -f "$workdir/app.log" ]; then
    echo "--- program output" >&2
    cat "$workdir/app.log" >&2
  fi
  rm -rf "$workdir"
  exit "$status"
}
trap cleanup EXIT
trap 'echo "window-e2e: stopped" >&2; exit 1' INT TERM

# On failure the last screenshot is kept where WINDOW_E2E_SCREENSHOT names, if it is set.
fail() {
  echo "window-e2e: $*" >&2
  if [ -n "${WINDOW_E2E_SCREENSHOT:-}" ] && [ -f "$workdir/screen.png" ]; then
    cp "$workdir/screen.png" "$WINDOW_E2E_SCREENSHOT"
  fi
  exit 1
}

source "$(dirname "$0")/../../scripts/virtual-display.sh"

# --- the display and the program

start_virtual_display || fail "Xvfb did not start"
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program ends by itself at the end (Ctrl+Q): in a sanitizer build LeakSanitizer then
# checks it, and is told of the system libraries' own leaks.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-suppressions.txt"
env -u QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR="$scale" QT_QPA_PLATFORM=xcb "$program" >"$workdir/app.log" 2>&1 &
app_pid=$!
find_window() {
  window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
EVENTUALLY_TRIES=200 eventually find_window || fail "the program's window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X
origin_y=$Y
[ "$WIDTH" = "$(scaled 504)" ] && [ "$HEIGHT" = "$(scaled 256)" ] ||
  fail "window is ${WIDTH}x$HEIGHT screen pixels, not 504x256 at scale $scale"

# --- reading the window

# The value of a text property of the window, decoded to UTF-8.
property() {
  LC_ALL=C.UTF-8 xprop -id "$window" "$1" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
}
titles_are() {
  [ "$(property _NET_WM_NAME)" = "$1" ] && [ "$(property WM_NAME)" = "$1" ]
}
expect_title() {
  eventually titles_are "$1" ||
    fail "title is '$(property _NET_WM_NAME)' / '$(property WM_NAME)', expected '$1'"
  echo "title: $(property _NET_WM_NAME)"
}

# Screen position of the first screen pixel wholly inside window pixel (x, y).
screen_x() { echo $((origin_x + $(scaled "$1"))); }
screen_y() { echo $((origin_y + $(scaled "$1"))); }

# Each argument is "x y #RRGGBB", x and y in surface pixels (Picture1 sits at 8, 8); the
# first screen pixel wholly inside the surface pixel is read.
pixels_are() {
  import -window root "$workdir/screen.png" 2>/dev/null || return 1
  local probe x y colour actual
  for probe in "$@"; do
    read -r x y colour <<<"$probe"
    actual=$(convert "$workdir/screen.png" -crop "1x1+$(screen_x $((8 + x)))+$(screen_y $((8 + y)))" \
      +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
    if [ "$actual" != "$colour" ]; then
      last_mismatch="pixel $x,$y is $actual, expected $colour"
      return 1
    fi
  done
}
expect_pixels() {
  last_mismatch=
  eventually pixels_are "$@" || fail "$last_mismatch"
}

# --- driving the window (surface pixels, or window pixels for the buttons)

at() { echo "$(screen_x $((8 + $1))) $(screen_y $((8 + $2)))"; }
point_to() { xdotool mousemove --sync $(at "$1" "$2"); }
click_surface() { point_to "$1" "$2" && xdotool click 1; }
click_mode() {
  xdotool mousemove --sync "$(screen_x $((288 + 68)))" "$(screen_y $((8 + 32 * $1 + 12)))" click 1
}
# drag <key or -> x0 y0 x1 y1 ...: press at the first point, move through the others.
drag() {
  local key=$1
  shift
  point_to "$1" "$2"
  shift 2
  [ "$key" = - ] || xdotool keydown "$key"
  xdotool mousedown 1
  while [ $# -gt 0 ]; do
    point_to "$1" "$2"
    shift 2
  done
  xdotool mouseup 1
  [ "$key" = - ] || xdotool keyup "$key"
}

grey='#CFCFCF'
red='#FFCFCF'
blue='#CFCFFF'
black='#000000'

# --- the scenario

# Start-up: the square and the triangle overlap; the triangle's fill covers the square's,
# outlines lie over both, both position markers show.
expect_title "（交差）"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
size="$(scaled 504) by $(scaled 256)"
grep -q "minimum size: $size" <<<"$hints" && grep -q "maximum size: $size" <<<"$hints" ||
  fail "the window can be resized: $hints"
expect_pixels "200 200 $grey" "20 90 $red" "60 20 $blue" "100 20 $black" "52 55 $black" \
  "90 22 $black"

# A plain drag moves the triangle 150 pixels down, clear of the square.
drag - 150 20 150 60 150 110 150 170
expect_title "（交差していない）"
expect_pixels "150 20 $grey" "150 170 $blue"

# Shift: a stretch. The first move doubles the square about its centre (55, 55); the
# second lies 2 pixels from the centre, inside the dead zone, and must be refused on
# its own. The program is held still while both moves go out, so that they wait in its
# queue together: had it merged them, the square would not grow. (The pause between
# them keeps the X server from merging them on its side.)
point_to 75 75
xdotool keydown shift mousedown 1
kill -STOP "$app_pid"
xdotool mousemove $(at 95 95) sleep 0.05 mousemove $(at 57 95) sleep 0.05
kill -CONT "$app_pid"
xdotool mouseup 1 keyup shift
expect_pixels "130 130 $red" "140 20 $red" "20 140 $red"
expect_title "（交差していない）"

# Ctrl: a quarter turn of the triangle about its centre (93.3, 173.3), from the right
# of it to above it, so that its tip reaches into the square.
drag ctrl 123 173 114 152 93 143
expect_title "（交差）"
expect_pixels "90 150 $blue" "85 120 $blue"

# A new first shape, vertex by vertex: fewer than three vertices intersect nothing.
click_mode 0
click_surface 20 20
expect_title "（交差していない）"
click_surface 60 20
expect_title "（交差していない）"
click_surface 40 60
expect_title "（交差していない）"
expect_pixels "40 30 $red" "130 130 $grey"

# Back to dragging: move the new triangle onto the other shape.
click_mode 2
drag - 40 30 60 80 90 150
expect_title "（交差）"
# Where the two overlap, the second shape's fill lies on top.
expect_pixels "75 143 $red" "85 145 $blue"

# The platform's key for quitting, as X delivers it to the focused window, closes the window
# and so ends the program, with status 0.
xdotool windowfocus --sync "$window"
xdotool key ctrl+q
exited() { ! kill -0 "$app_pid" 2>/dev/null; }
eventually exited || fail "Ctrl+Q left the program running"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 0 ] || fail "the program ended with status $status after Ctrl+Q"

echo "window-e2e: passed"
