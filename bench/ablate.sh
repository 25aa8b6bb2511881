#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures what each mechanism of the kernel pays for: for each name, builds the class
# benchmark with the kernel compiled with SHAPES_WITHOUT_<NAME> (CMake's SHAPES_ABLATE,
# bench/CMakeLists.txt), runs it on one seed, and prints a markdown table of every family's
# and size's 90th-percentile ratio to the fastest peer with all mechanisms and without
# each, as docs/kernel-cost.md keeps it. A mechanism the kernel does not switch off yet
# just gives the numbers of the full kernel again, up to noise. Each build and run takes
# about 4 to 5 minutes with 20 pairs per row, 31 in all for the six names; `-- --instances=40`
# steadies the percentiles.
#   bench/ablate.sh [NAME ...] [-- shapes_bench flags...]
#   (default names: EVERY_PAIR SWEEP DIAGONAL_BOXES CELLS FAR_CHARGES FURTHER_BOUNDS)
# ABLATE_SEED fixes the seed (default 20270105); ABLATE_DIR the builds' folder (default
# build/ablate); the markdown also goes to <ABLATE_DIR>/ablation.md.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
names=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do names+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
[ ${#names[@]} -gt 0 ] || names=(EVERY_PAIR SWEEP DIAGONAL_BOXES CELLS FAR_CHARGES FURTHER_BOUNDS)
seed=${ABLATE_SEED:-20270105}
root=${ABLATE_DIR:-$source_dir/build/ablate}
mkdir -p "$root"

summaries=()
for name in all "${names[@]}"; do
  build="$root/$name"
  ablate=$([ "$name" = all ] && echo "" || echo "$name")
  what=$([ -n "$ablate" ] && echo "without $ablate" || echo "with every mechanism")
  echo "ablate: building the kernel $what" >&2
  if ! { cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DSHAPES_BUILD_BENCHMARKS=ON -DSHAPES_BUILD_TESTS=OFF -DSHAPES_BUILD_WINDOW=OFF \
           -DSHAPES_ABLATE="$ablate" &&
         cmake --build "$build" --target shapes_bench; } >"$build.log" 2>&1; then
    tail -n 40 "$build.log" >&2
    exit 1
  fi
  echo "ablate: timing the kernel $what" >&2
  "$build/bench/shapes_bench" --only=classes --seed="$seed" --summary="$root/$name.tsv" "$@" \
      >"$root/$name.txt"
  summaries+=("$root/$name.tsv")
done

# One row per family and size, one column per build: the 90th-percentile ratio.
awk -v seed="$seed" -v names="all ${names[*]}" '
  FNR == 1 { file++ }
  /^#/ { next }
  {
    split($1, part, "/")
    row = part[2] " | " part[3]
    if (!(row in seen)) { seen[row] = 1; order[++rows] = row }
    p90[row, file] = sprintf("%.3f", $4)
  }
  END {
    count = split(names, name, " ")
    printf "90th-percentile ratio of ShapesIntersect'"'"'s time to the fastest peer'"'"'s, seed %s\n\n", seed
    header = "| family | n | all"; rule = "|---|---:|---:"
    for (k = 2; k <= count; k++) { header = header " | without " name[k]; rule = rule "|---:" }
    print header " |"; print rule "|"
    for (r = 1; r <= rows; r++) {
      line = "| " order[r]
      for (k = 1; k <= count; k++) line = line " | " p90[order[r], k]
      print line " |"
    }
  }' "${summaries[@]}" | tee "$root/ablation.md"
