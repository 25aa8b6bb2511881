// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "raster/PixelRaster.h"

// The one pen of the drawing surfaces, which draws every border, line and marker rim:
// black, one surface pixel wide, centred on the path.
inline constexpr double kPenWidth = 1.0;                 // surface pixels
inline constexpr std::uint32_t kPenPixel = 0xFF000000u;  // opaque black in any byte order

// Boxes, polygons and polylines given in integer surface pixels, painted with the pen and
// an even-odd fill into 32-bit pixels at a device pixel ratio: the integer coordinate
// (x, y) names the surface pixel whose top-left corner it is, and paths run through the
// centres of the pixels they name. Keeps its buffers from call to call, so that once they
// have grown to fit, painting allocates nothing.
class PathPainter {
public:
    // The box that covers the surface pixels left..right-1 and top..bottom-1, filled with
    // `fill`, its border through the centres of its outermost pixels; an empty box paints
    // nothing. Computed in double: right - 1 may leave the int range.
    void Box(const PixelTarget& target, double ratio, long long left, long long top,
             long long right, long long bottom, std::uint32_t fill);

    // The closed path through the centres of `points` (anything with int members x and y),
    // filled with `fill` by the even-odd rule, and its border.
    template <typename Point>
    void Polygon(const PixelTarget& target, double ratio, std::span<const Point> points,
                 std::uint32_t fill) {
        const std::span<const DevicePoint> path = Centres(points, ratio);
        filler_.Fill(target, path, fill);
        PaintPen(target, path, true, PenHalfWidth(ratio), kPenPixel);
    }

    // The open path through the centres of `points`, both end pixels painted.
    template <typename Point>
    void Polyline(const PixelTarget& target, double ratio, std::span<const Point> points) {
        PaintPen(target, Centres(points, ratio), false, PenHalfWidth(ratio), kPenPixel);
    }

private:
    static double PenHalfWidth(double ratio) { return 0.5 * kPenWidth * ratio; }

    // The pixel centres of `points` in device pixels; int32 coordinates times a ratio stay
    // exact or nearly so in double.
    template <typename Point>
    std::span<const DevicePoint> Centres(std::span<const Point> points, double ratio) {
        centres_.resize(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            centres_[k] = {(points[k].x + 0.5) * ratio, (points[k].y + 0.5) * ratio};
        }
        return centres_;
    }

    std::vector<DevicePoint> centres_;
    EvenOddFiller filler_;
};
