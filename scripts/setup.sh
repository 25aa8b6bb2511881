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
  # the web page: WebAssembly with clang 19 for wasm32-wasi, tested and measured in chromium
  clang-19 lld-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32 wasi-libc
  chromium nodejs
)
# Some builds of nodejs bring npm with them; Debian's own nodejs wants Debian's npm.
command -v npm >/dev/null 2>&1 || packages+=(npm)

# The page tests' npm packages, exactly as tests/web/package-lock.json pins them, fetched
# again only when the lock file has changed since the last fetch.
fetch_page_test_packages() {
  local folder tests_web
  tests_web="$(cd "$(dirname "$0")/../tests/web" && pwd)"
  folder="$tests_web/node_modules"
  if [ -f "$folder/.package-lock.json" ] && [ "$folder/.package-lock.json" -nt "$tests_web/package-lock.json" ]; then
    return 0
  fi
  echo "setup: fetching the page tests' npm packages"
  (cd "$tests_web" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  fetch_page_test_packages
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
fetch_page_test_packages
