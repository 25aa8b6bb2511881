#!/usr/bin/env bash
# Builds the benchmark binary in Release and runs every benchmark once, with
# repetitions, then prints the tables of medians: ShapesIntersect against the fastest
# of Boost.Geometry, GEOS and prepared GEOS per cell (ratio < 1: ours is faster), and
# the drag step against one fill of the surface.
#   bench/run.sh [build-dir] [extra Google Benchmark flags...]
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${1:-$source_dir/build/bench}"
shift || true

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DSHAPES_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" --target shapes_bench
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build_dir/bench/shapes_bench" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 "$@"
