// SPDX-License-Identifier: MIT
#include "raster/EllipseStamp.h"

#include <algorithm>

EllipseStamp StampFromMarks(int width, int height, std::span<const std::uint8_t> marks) {
    EllipseStamp stamp{width, height, {}};
    for (int y = 0; y < height; ++y) {
        // `marks` must hold width * height bytes; the cast widens the row offset before it is
        // multiplied.
        const std::uint8_t* row = marks.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width;) {
            const auto mark = static_cast<EllipseStamp::Mark>(row[x]);
            // Extends the run to the first differing mark: a row 0 1 1 2 yields Brush over columns
            // 1 to 2 and Pen over column 3.
            int end = x + 1;
            while (end < width && row[end] == mark) ++end;
            if (mark != EllipseStamp::Untouched) stamp.runs.push_back({y, x, end - 1, mark});
            x = end;
        }
    }
    return stamp;
}

void PaintStamp(const PixelTarget& target, const EllipseStamp& stamp, long long x, long long y,
                std::uint32_t fill, std::uint32_t pen) {
    for (const EllipseStamp::Run& run : stamp.runs) {
        const long long row = y + run.row;
        if (row < 0 || row >= target.height) continue;
        // Clipped in long long, before any pointer is formed: columns 1 to 4 placed at x = -2
        // cover -1 to 2 and paint 0 to 2. A run wholly off either side ends with first > last.
        const long long first = std::max(x + run.first, 0LL);
        const long long last = std::min<long long>(x + run.last, target.width - 1LL);
        if (first > last) continue;
        std::uint32_t* const pixels = target.pixels + row * target.stride;
        std::fill(pixels + first, pixels + last + 1, run.mark == EllipseStamp::Brush ? fill : pen);
    }
}
