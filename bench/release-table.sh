#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the class benchmark's table for the kernel of an earlier commit, for bench/run.sh
# to compare against: this checkout's committed tree (HEAD) with geometry/ taken from
# <commit>, built in Release in a scratch folder, run on a fixed seed (the class families
# and the refine step, no drag steps), its summary written to <table>.
#   bench/release-table.sh [commit [table [seed]]]
#   (default: the 2.0.0 release, 91f00f8, bench/release-2.0.0.tsv, seed 20261225)
# 91f00f8 is the last commit of 2026-12-25, the date of 2.0.0 in CHANGELOG.md; the next
# commit starts the work that came after the release. The build stays in
# build/release-<commit> for another run.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
commit=${1:-91f00f8}
table=${2:-$source_dir/bench/release-2.0.0.tsv}
seed=${3:-20261225}
scratch="$source_dir/build/release-$commit"
rm -rf "$scratch/src"

mkdir -p "$scratch/src"
git -C "$source_dir" archive HEAD | tar -x -C "$scratch/src"
rm -rf "$scratch/src/geometry"
git -C "$source_dir" archive "$commit" geometry | tar -x -C "$scratch/src"
echo "release-table: building the benchmark on the kernel of $commit" >&2
if ! { cmake -S "$scratch/src" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DSHAPES_BUILD_BENCHMARKS=ON -DSHAPES_BUILD_TESTS=OFF -DSHAPES_BUILD_WINDOW=OFF &&
       cmake --build "$scratch/build" --target shapes_bench; } >"$scratch/build.log" 2>&1; then
  tail -n 40 "$scratch/build.log" >&2
  exit 1
fi
countries="$source_dir/bench/data/out/countries-50m.txt"
[ -s "$countries" ] || bash "$source_dir/bench/data/fetch.sh" >&2
"$scratch/build/bench/shapes_bench" --only=classes,refine --seed="$seed" \
    --countries="$countries" --summary="$scratch/summary.tsv"
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
{
  echo "# The kernel of $(git -C "$source_dir" rev-parse --short "$commit") measured $(date -u +%F) with bench/release-table.sh, seed $seed, on ${cpu:-an unknown CPU}"
  echo "# group	cases	median	p90	largest	total-ratio (ratios of ShapesIntersect's time to the fastest peer's)"
  cat "$scratch/summary.tsv"
} >"$table"
echo "release-table: $table" >&2
