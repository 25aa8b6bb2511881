#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page's figures, measured with the page in headless chromium: the module's size,
# first paint after navigation, and a drag step at 1,024 vertices. Builds the web preset
# first; prints a table, and exits 1 if a figure misses its limit.
#   bash bench/web-bench.sh [--loads N] [--steps N]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
node tests/web/PageBench.mjs --page build/web/page "$@"
