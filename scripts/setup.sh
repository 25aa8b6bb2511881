#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs every Debian package the project needs to build, run, test, fuzz,
# benchmark and package it. Installs only what is missing, so running it again
# is quick and changes nothing. Works as root and through sudo.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config
  # window toolkit and the Japanese captions
  qt6-base-dev libgl-dev fonts-ipafont-gothic
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libgeos-dev libcgal-dev
  # sanitizers and fuzzing
  clang libclang-rt-14-dev
  # the real window under a virtual display, screenshots
  xvfb xdotool x11-utils imagemagick
  # packaging: desktop entry, AppStream and Debian package checks; the manual page
  desktop-file-utils appstream dpkg-dev file lintian man-db
  # benchmark plots
  gnuplot-nox jq
  # the benchmark's country borders, which bench/data/fetch.sh fetches from npm
  nodejs
)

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
