// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "raster/PixelRaster.h"

// The rasteriser as first written, one row at a time with std::ceil and std::floor, kept
// as the reference that the image context's faster routines must equal pixel for pixel:
// the same decisions in the same double arithmetic, written plainly.

// Paints the pen of `halfWidth` along `points` as PaintPen does.
void ReferencePen(const PixelTarget& target, std::span<const DevicePoint> points, bool closed,
                  double halfWidth, std::uint32_t color);

// Fills the polygon through `points` by the even-odd rule as EvenOddFiller::Fill does.
void ReferenceFill(const PixelTarget& target, std::span<const DevicePoint> points,
                   std::uint32_t color);
