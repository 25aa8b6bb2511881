// SPDX-License-Identifier: MIT
#include "raster/PathPainter.h"

// Turns the box's exclusive integer edges into four device-pixel corners for filler and pen.
void PathPainter::Box(const PixelTarget& target, double ratio, long long left, long long top,
                      long long right, long long bottom, std::uint32_t fill) {
    if (right <= left || bottom <= top) return;
    const double x0 = (static_cast<double>(left) + 0.5) * ratio;
    const double y0 = (static_cast<double>(top) + 0.5) * ratio;
    // At ratio 2, left 3 and right 5 give x0 = 7 and x1 = 9.
    const double x1 = (static_cast<double>(right) - 0.5) * ratio;
    const double y1 = (static_cast<double>(bottom) - 0.5) * ratio;
    const DevicePoint corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    filler_.Fill(target, corners, fill);
    // Must follow the fill, which also takes pixel centres lying on the left and top edges.
    PaintPen(target, corners, true, PenHalfWidth(ratio), kPenPixel);
}
