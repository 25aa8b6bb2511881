#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmark binary in Release, fetches the country borders when they are
# missing (bench/data/fetch.sh), and runs the whole benchmark quietly, showing its
# progress (which family and size, how far along), then prints the tables: per family and
# size the median, 90th percentile and largest ratio of ShapesIntersect's time to the
# fastest of Boost.Geometry, GEOS, prepared GEOS and CGAL over 20 instances drawn afresh;
# the growth from 1,024 to 4,096 vertices; the refine step over country borders per size
# bucket; the drag step against its budget; and every row whose ratio grew by more than
# 15 % since the last release's table, bench/release-2.0.0.tsv; then the web page's size,
# first paint and drag step (bench/web-bench.sh). The medians also go to a CSV file for
# bench/plot.sh.
#   bench/run.sh [build-dir] [shapes_bench or Google Benchmark flags...]
# BENCH_SEED fixes the seed (else a fresh one, printed first); BENCH_CSV names the CSV file
# (default: <build-dir>/bench/medians.csv); the summary of the run, in the release table's
# form, goes to <build-dir>/bench/summary.tsv.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$source_dir/build/bench}"
shift || true
csv="${BENCH_CSV:-$build_dir/bench/medians.csv}"
release_table="$source_dir/bench/release-2.0.0.tsv"
started=$(date +%s)

say() { echo "bench: $*" >&2; }

say "building shapes_bench in $build_dir (Release)"
mkdir -p "$build_dir"
log="$build_dir/bench-build.log"
if ! { cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DSHAPES_BUILD_BENCHMARKS=ON &&
       cmake --build "$build_dir" --target shapes_bench; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  say "the build failed; its whole output is in $log"
  exit 1
fi
countries="$source_dir/bench/data/out/countries-50m.txt"
if [ ! -s "$countries" ]; then
  say "fetching the country borders"
  bash "$source_dir/bench/data/fetch.sh" >&2
fi

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
mkdir -p "$(dirname "$csv")"
# The drag steps take Google Benchmark's flags (five repetitions of 0.2 s); the class and
# country cases set their own.
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build_dir/bench/shapes_bench" \
    --countries="$countries" --summary="$build_dir/bench/summary.tsv" \
    --baseline="$release_table" --baseline-label="release 2.0.0 ($(basename "$release_table"))" \
    --csv="$csv" --csv-comment="measured $(date -u +%F) on ${cpu:-an unknown CPU}, $(nproc) cores" \
    --benchmark_repetitions=5 --benchmark_min_time=0.2 "$@"

# The web page's size, first paint and drag step, in headless chromium.
echo
say "measuring the web page (bench/web-bench.sh)"
bash "$source_dir/bench/web-bench.sh"

elapsed=$(( $(date +%s) - started ))
echo
echo "medians: $csv"
echo "bench/run.sh took $((elapsed / 60)) min $((elapsed % 60)) s"
