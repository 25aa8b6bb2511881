#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (both groups of scripts/setup.sh), builds everything with
# warnings as errors, and runs every test: in the plain build, again with AddressSanitizer
# and UndefinedBehaviorSanitizer, and then each fuzzer for half a minute from its seed
# corpus (a clang build). Exits non-zero when any step, any test or any fuzzer finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh program test
cmake --workflow --preset ci
cmake --workflow --preset asan
cmake --workflow --preset fuzz
