#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the program needs and is missing (the program group of scripts/setup.sh),
# builds the program and starts it. The tests' packages are scripts/test.sh's.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh program
cmake --preset default >/dev/null
cmake --build --preset default --target shape-intersect
exec build/default/app/shape-intersect "$@"
