// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Aliased rasterisation straight into 32-bit pixels, decided at pixel centres in double
// arithmetic. Positions are in device pixels (origin top left, y down): device pixel
// (i, j) covers [i, i + 1) x [j, j + 1) and is painted or not by its centre
// (i + 0.5, j + 0.5). Every routine clips to the target, for positions anywhere in the
// double range that int32 surface coordinates scaled by a device pixel ratio reach.

// A position in device pixels.
struct DevicePoint {
    double x = 0.0;
    double y = 0.0;
};

// Rows of 32-bit pixels, `stride` pixels from one row to the next.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// Paints every pixel whose centre lies within `halfWidth` of the path through `points`,
// touching counts: the pen of that half width with round caps and joins, as a union of
// capsules, one per segment. `closed` adds the segment from the last point back to the
// first. A single point paints the disc around it; no point paints nothing.
void PaintPen(const PixelTarget& target, std::span<const DevicePoint> points, bool closed,
              double halfWidth, std::uint32_t color);

// Fills polygons by the even-odd rule. The buffers it works in are kept from call to call,
// so that once they have grown to fit, filling allocates nothing.
class EvenOddFiller {
public:
    // Paints every pixel whose centre lies inside the closed polygon through `points` by
    // the even-odd rule. On the outline the rule is half-open: a centre on a left or top
    // edge is inside, one on a right or bottom edge is outside, so polygons that share
    // an edge never both take its pixels. Fewer than three points enclose nothing.
    void Fill(const PixelTarget& target, std::span<const DevicePoint> points, std::uint32_t color);

private:
    // A non-horizontal edge over the rows first..last whose centre line it crosses.
    struct Edge {
        double topX = 0.0;
        double topY = 0.0;
        double slope = 0.0;  // dx per dy
        int first = 0;
        int last = 0;
    };

    void CollectEdges(int height, std::span<const DevicePoint> points);
    void SweepRows(const PixelTarget& target, std::uint32_t color);

    std::vector<Edge> edges_;  // sorted by first row before the sweep
    std::vector<int> active_;
    std::vector<double> crossings_;
};
