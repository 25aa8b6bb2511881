#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the fixed PNG sizes of the program's icon from its SVG into hicolor/<n>x<n>/apps/.
# The PNGs are committed, so a build never needs ImageMagick; run this after editing the SVG
# and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")"

svg=hicolor/scalable/apps/shape-intersect.svg
for size in 16 32 48 64 128 256; do
  out="hicolor/${size}x${size}/apps/shape-intersect.png"
  mkdir -p "$(dirname "$out")"
  # The SVG is 256 px at 96 dpi. Rasterising at the density that gives the target size
  # anti-aliases each size on its own pixel grid instead of shrinking a large bitmap.
  # No timestamps, so an unchanged SVG renders to unchanged files.
  convert -background none -density "$((96 * size / 256))" "$svg" \
    -strip -define png:exclude-chunks=date,time "PNG32:$out"
done
