#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of the groups named, each package once; the one list of
# the project's packages. Installs only what is missing, so running it again is quick
# and changes nothing. Works as root and through sudo.
#
# Usage: scripts/setup.sh [group...]   (default: program)
#   program  what building and running the program needs (scripts/start.sh)
#   web      what building and serving the web page needs (scripts/web.sh, with program)
#   test     the rest: the tests, sanitizers and fuzzers, benchmarks, the packaging
#            checks, the browser tests and the screenshots (scripts/test.sh installs all
#            three groups)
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
  # the web page's tests and measurements, in a real browser
  chromium
  # the benchmark's country borders, which bench/data/fetch.sh fetches from npm
  nodejs
)
# Some builds of nodejs bring npm with them; Debian's own nodejs wants Debian's npm.
command -v npm >/dev/null 2>&1 || test_packages+=(npm)

web_packages=(
  # WebAssembly with clang 19 for wasm32-wasi; node serves the page (web/serve.mjs)
  clang-19 lld-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32 wasi-libc
  nodejs
)

# The page tests' npm packages, exactly as tests/web/package-lock.json pins them, fetched
# again only when the lock file has changed since the last fetch; for the test group only.
fetch_page_test_packages() {
  [ "$with_tests" = yes ] || return 0
  local folder tests_web
  tests_web="$(cd "$(dirname "$0")/../tests/web" && pwd)"
  folder="$tests_web/node_modules"
  if [ -f "$folder/.package-lock.json" ] && [ "$folder/.package-lock.json" -nt "$tests_web/package-lock.json" ]; then
    return 0
  fi
  echo "setup: fetching the page tests' npm packages"
  (cd "$tests_web" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(program)
packages=()
with_tests=no
for group in "${groups[@]}"; do
  case "$group" in
    program) packages+=("${program_packages[@]}") ;;
    web) packages+=("${web_packages[@]}") ;;
    test)
      packages+=("${test_packages[@]}")
      with_tests=yes
      ;;
    *)
      echo "setup: unknown group '$group'; the groups are: program web test" >&2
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
