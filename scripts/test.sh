#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (all groups of scripts/setup.sh), builds everything with
# warnings as errors, and runs every test: in the plain build, the web page in chromium,
# again with AddressSanitizer and UndefinedBehaviorSanitizer, and then each fuzzer for half
# a minute from its seed corpus (a clang build). Exits non-zero when any step, any test or
# any fuzzer finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh program web test
cmake --workflow --preset ci
# The web page, built for wasm32 and replayed in chromium against the ci build's window.
cmake --workflow --preset web
cmake --workflow --preset asan
cmake --workflow --preset fuzz
