#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the medians that bench/run.sh writes as CSV: time against vertex count on log-log
# axes, one panel per workload found in the file and in each panel one line per
# implementation found for it (ours and each peer; the drag step's operations). The
# comment line that run.sh puts first, when and on what machine, becomes the subtitle.
#   bench/plot.sh [medians.csv [plot.png]]   (default: docs/benchmark.csv, docs/benchmark.png)
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
csv=${1:-$source_dir/docs/benchmark.csv}
png=${2:-$source_dir/docs/benchmark.png}

fail() {
  echo "plot: $*" >&2
  exit 1
}
command -v gnuplot >/dev/null || fail "gnuplot is missing; scripts/setup.sh installs it"
[ -f "$csv" ] || fail "no file $csv; bench/run.sh writes one"

script=$(awk -f "$source_dir/bench/plot-script.awk" -v output="$png" "$csv")
[ -n "$script" ] || fail "$csv holds no medians"
gnuplot <<<"$script"
echo "plot: $png"
