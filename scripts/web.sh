#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the web page (the web preset: WebAssembly with clang 19)
# and serves it on this machine only, printing its address; Ctrl+C stops the server. The
# built page is the folder build/web/page: static files that any web server can host.
#   bash scripts/web.sh [port]     (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."

port="${1:-8080}"
bash scripts/setup.sh program web
cmake --preset web >/dev/null
cmake --build --preset web
echo "web: the page is in build/web/page; serving it at"
exec node web/serve.mjs build/web/page "$port"
