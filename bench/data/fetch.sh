#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fetches Natural Earth's country borders (the npm package world-atlas, at the version
# that package-lock.json pins, with topojson-client to decode them) into
# bench/data/node_modules, and writes their outer rings in surface pixels, 20 pixels to
# the degree, to bench/data/out/countries-50m.txt for the benchmark's refine step. Both
# folders are ignored by git. Needs Node.js and npm (scripts/setup.sh installs nodejs;
# Debian's own nodejs package wants the npm package beside it).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
command -v npm >/dev/null || { echo "fetch: npm is missing (apt-get install npm)" >&2; exit 1; }
npm ci --prefix "$here" --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null
mkdir -p "$here/out"
node "$here/outlines.mjs" "$here/node_modules/world-atlas/countries-50m.json" 20 \
    >"$here/out/countries-50m.txt"
echo "fetch: $(wc -l <"$here/out/countries-50m.txt") rings in $here/out/countries-50m.txt"
