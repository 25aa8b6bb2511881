// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "raster/PixelRaster.h"

// The picture of one small ellipse, as runs along its rows of the pixels that take the
// brush and those that take the pen, so that it can be copied to any place at the same
// sub-pixel phase. Device pixels hold the picture's marks from (0, 0) to
// (width - 1, height - 1).
struct EllipseStamp {
    enum Mark : std::uint8_t { Untouched = 0, Brush = 1, Pen = 2 };

    // Columns first..last of `row`, both included, all of one mark.
    struct Run {
        int row = 0;
        int first = 0;
        int last = 0;
        Mark mark = Untouched;
    };

    int width = 0;
    int height = 0;
    std::vector<Run> runs;  // in row order; untouched pixels have none
};

// The stamp of `width` x `height` marks given row by row.
EllipseStamp StampFromMarks(int width, int height, std::span<const std::uint8_t> marks);

// Copies `stamp` with its mark (0, 0) at device pixel (x, y), clipped to the target: brush
// marks take `fill`, pen marks `pen`, the rest keeps what was there. The place may lie
// anywhere a far box puts it.
void PaintStamp(const PixelTarget& target, const EllipseStamp& stamp, long long x, long long y,
                std::uint32_t fill, std::uint32_t pen);
