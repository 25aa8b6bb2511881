#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of the groups named, each package once; the one list of
# the project's packages. Installs only what is missing, so running it again is quick
# and changes nothing. Works as root and through sudo.
#
# Usage: scripts/setup.sh [group...]   (default: program)
#   program  what building and running the program needs (scripts/start.sh)
#   test     the rest: the tests, sanitizers and fuzzers, benchmarks, the packaging
#            checks and the screenshots (scripts/test.sh installs both groups)
set -euo pipefail

program_packages=(
  # build; pkg-config, which Qt's CMake package asks for some of its dependencies
  g++ cmake ninja-build pkg-config
  # window toolkit and the Japanese captions
  qt6-base-dev libgl-dev fonts-ipafont-gothic
)

test_packages=(
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libgeos-dev libcgal-dev
  # sanitizers and fuzzing
  clang libclang-rt-14-dev
  # the real window under a virtual display and a window manager, screenshots
  xvfb xdotool x11-utils imagemagick openbox
  # packaging: desktop entry, AppStream and Debian package checks, the fonts the package
  # brings; the manual page
  desktop-file-utils appstream dpkg-dev file lintian fontconfig fonts-dejavu-core man-db
  # benchmark plots
  gnuplot-nox jq
)

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(program)
packages=()
for group in "${groups[@]}"; do
  case "$group" in
    program) packages+=("${program_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    *)
      echo "setup: unknown group '$group'; the groups are: program test" >&2
      exit 2
      ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
