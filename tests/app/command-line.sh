#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's command line: --help and --version answer and exit 0, also where there is
# no display; Qt's own options reach the toolkit; anything else is refused with the reason
# and the usage on stderr and status 2, with or without a display, before a window opens (a
# window would keep the program running until the time limit stops it). Where the window
# cannot open (no display, an X display that is not there, a platform plugin that is not
# installed), one line on stderr says why and the status is 3.
#
# usage: command-line.sh <path to shape-intersect> <expected version>
set -euo pipefail

program=${1:?usage: command-line.sh <shape-intersect> <version>}
version=${2:?usage: command-line.sh <shape-intersect> <version>}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/command-line.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

failures=0
fail() {
  echo "command-line: $row: $*" >&2
  failures=$((failures + 1))
}

# An X display number with no server behind it.
absent_display=99
while [ -e "/tmp/.X11-unix/X$absent_display" ] || [ -e "/tmp/.X$absent_display-lock" ]; do
  absent_display=$((absent_display + 1))
done

# run <display: none, absent-x11 or offscreen> <arguments...>: runs the program for at most
# 10 s and sets status, out and err. "none" leaves it no display and no platform plugin
# choice, so any run that reaches QApplication without -platform fails there; "absent-x11"
# names an X display where no server listens.
run() {
  local display=$1
  shift
  local environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
  case "$display" in
    none) ;;
    absent-x11) environment+=(DISPLAY=":$absent_display") ;;
    *) environment+=(QT_QPA_PLATFORM="$display") ;;
  esac
  status=0
  "${environment[@]}" timeout 10 "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  out=$(cat "$scratch/out")
  err=$(grep -v '^QStandardPaths:' "$scratch/err" || true)
}

expect_usage_on_stdout() {
  [ "$status" = 0 ] || fail "exit status $status, expected 0"
  grep -q '^Usage: .*shape-intersect \[options\]$' <<<"$out" || fail "no usage line on stdout"
  grep -q -- '--version' <<<"$out" || fail "the usage does not list --version"
  [ -z "$err" ] || fail "unexpected stderr: $err"
}

# expect_refused <reason>: the reason, then the usage, on stderr; nothing on stdout.
expect_refused() {
  [ "$status" != 0 ] && [ "$status" != 124 ] ||
    fail "exit status $status, expected a prompt refusal (124 is the time limit: a window opened)"
  local first
  first=$(head -n 1 <<<"$err")
  [ "$first" = "shape-intersect: $1" ] || fail "first stderr line is '$first'"
  grep -q '^Usage: .*shape-intersect \[options\]$' <<<"$err" || fail "no usage on stderr"
  [ -z "$out" ] || fail "unexpected stdout: $out"
}

# expect_no_window <reason>: status 3 and, on stderr, the one line that gives <reason>.
expect_no_window() {
  [ "$status" = 3 ] || fail "exit status $status, expected 3"
  [ "$err" = "shape-intersect: cannot open the window: $1" ] || fail "stderr is '$err'"
  [ -z "$out" ] || fail "unexpected stdout: $out"
}

row="--help without a display"
run none --help
expect_usage_on_stdout

row="-h without a display"
run none -h
expect_usage_on_stdout

row="--version without a display"
run none --version
[ "$status" = 0 ] && [ "$out" = "shape-intersect $version" ] && [ -z "$err" ] ||
  fail "status $status, stdout '$out', stderr '$err'"

row="Qt's -platform reaches the toolkit"
run none -platform offscreen --version
[ "$status" = 0 ] && [ "$out" = "shape-intersect $version" ] ||
  fail "status $status, stdout '$out', stderr '$err'"

row="--help-all lists Qt's options"
run offscreen --help-all
expect_usage_on_stdout
grep -q -- '--platform <platformName' <<<"$out" || fail "Qt's -platform is not listed"
grep -q -- '--qwindowgeometry <geometry>' <<<"$out" || fail "Qt's -qwindowgeometry is not listed"

row="unknown long option"
run offscreen --frobnicate
expect_refused "Unknown option 'frobnicate'."

row="unknown long option without a display"
run none --frobnicate
expect_refused "Unknown option 'frobnicate'."

row="unknown options among Qt's, without a display"
run none -style fusion --frobnicate -z
expect_refused "Unknown options: frobnicate, z."

row="unknown short option"
run offscreen -z
expect_refused "Unknown option 'z'."

row="unknown option among Qt's, which are not reported"
run offscreen -style fusion --frobnicate -reverse
expect_refused "Unknown option 'frobnicate'."

row="an argument that is no option"
run offscreen shapes.txt
expect_refused "Unexpected argument 'shapes.txt'."

# Reading the arguments again once Qt has taken its own leaves no earlier reason behind.
row="an argument that is no option, after Qt's options"
run offscreen -style fusion shapes.txt
expect_refused "Unexpected argument 'shapes.txt'."

row="a value given to an option that takes none"
run offscreen --help --version=2
expect_refused "Unexpected value after '--version'."

row="an argument that is no option, without a display"
run none shapes.txt
expect_refused "Unexpected argument 'shapes.txt'."

row="an argument that is no option, after Qt's options, without a display"
run none -style fusion shapes.txt
expect_refused "Unexpected argument 'shapes.txt'."

row="a value given to an option that takes none, without a display"
run none -reverse --version=2
expect_refused "Unexpected value after '--version'."

row="no display"
run none
expect_no_window "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"

row="Qt's options alone, without a display"
run none -style fusion
expect_no_window "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"

row="an X display where no server listens"
run absent-x11
expect_no_window "could not connect to display :$absent_display"

row="a platform plugin that is not installed"
run absent-x11 -platform no-such-plugin
[ "$status" = 3 ] || fail "exit status $status, expected 3"
grep -qx 'shape-intersect: cannot open the window: the Qt platform plugin "no-such-plugin" is not installed (installed: .*offscreen.*)' <<<"$err" ||
  fail "stderr is '$err'"

# The window opens and runs until it is closed, here by the time limit.
row="Qt's options alone start the window"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  timeout 3 "$program" -platform offscreen -style fusion >/dev/null 2>&1 && status=0 || status=$?
[ "$status" = 124 ] || fail "exit status $status: the program did not keep running"

if [ "$failures" -ne 0 ]; then
  echo "command-line: $failures failed" >&2
  exit 1
fi
echo "command-line: every row passed"
