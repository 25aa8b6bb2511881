#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmark binary in Release and runs every benchmark once, with
# repetitions, then prints the tables of medians: ShapesIntersect against the fastest
# of Boost.Geometry, GEOS, prepared GEOS and CGAL per cell (ratio < 1: ours is faster),
# the growth from 1,024 to 4,096 vertices, and the drag step against its budget. The
# medians also go to a CSV file for bench/plot.sh (see bench/medians-csv.awk for its
# columns).
#   bench/run.sh [build-dir] [extra Google Benchmark flags...]
# BENCH_CSV names the CSV file (default: <build-dir>/bench/medians.csv).
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$source_dir/build/bench}"
shift || true
csv="${BENCH_CSV:-$build_dir/bench/medians.csv}"

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DSHAPES_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" --target shapes_bench
# Google Benchmark's CSV output stops at a user counter that the first runs lack (the drag
# steps count allocations), so the raw results are JSON and jq takes the medians out.
raw="$build_dir/bench/results.json"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build_dir/bench/shapes_bench" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 --benchmark_out="$raw" --benchmark_out_format=json "$@"

# When and where, as the first line of the CSV: a comment, which the plot shows.
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
mkdir -p "$(dirname "$csv")"
{
  echo "# measured $(jq -r '.context.date[0:10]' "$raw") on ${cpu:-an unknown CPU}, $(nproc) cores"
  jq -r '.benchmarks[] | select(.aggregate_name == "median")
         | [.run_name, .real_time, .time_unit] | @tsv' "$raw" |
    awk -f "$source_dir/bench/medians-csv.awk"
} >"$csv"
echo "medians: $csv"
