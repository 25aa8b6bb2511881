#pragma once

#include <algorithm>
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

// A box of device pixels, columns left..right-1 and rows top..bottom-1; empty when
// right <= left or bottom <= top.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }

    // Whether every pixel of `other` lies in this box.
    bool Holds(const PixelBox& other) const {
        return other.Empty() || (left <= other.left && other.right <= right && top <= other.top &&
                                 other.bottom <= bottom);
    }

    // Whether the two boxes share a pixel.
    bool Meets(const PixelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom && !Empty() && !other.Empty();
    }

    // Grows to hold `other` too.
    void Add(const PixelBox& other) {
        if (other.Empty()) return;
        if (Empty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

// Rows of 32-bit pixels, `stride` pixels from one row to the next.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    // The pixels within `box`, a box on this target, as a target of their own: its
    // pixel (0, 0) is the box's top-left one.
    PixelTarget Part(const PixelBox& box) const {
        return {pixels + box.top * stride + box.left, box.right - box.left, box.bottom - box.top,
                stride};
    }
};

// The pixels first..last, both included, of row y.
struct RowSpan {
    int y = 0;
    int first = 0;
    int last = 0;
};

// Paints spans that lie on the target, in one colour.
void PaintSpans(const PixelTarget& target, std::span<const RowSpan> spans, std::uint32_t color);

// Paints the parts of spans that lie in `box`, a box on the target.
void PaintSpansWithin(const PixelTarget& target, std::span<const RowSpan> spans,
                      std::uint32_t color, const PixelBox& box);

// Paints every pixel whose centre lies within `halfWidth` of the path through `points`,
// touching counts: the pen of that half width with round caps and joins, as a union of
// capsules, one per segment. `closed` adds the segment from the last point back to the
// first. A single point paints the disc around it; no point paints nothing.
void PaintPen(const PixelTarget& target, std::span<const DevicePoint> points, bool closed,
              double halfWidth, std::uint32_t color);

// Appends to `spans` the spans PaintPen paints on a target of width x height, so that
// PaintSpans paints the same pixels.
void CollectPenSpans(int width, int height, std::span<const DevicePoint> points, bool closed,
                     double halfWidth, std::vector<RowSpan>& spans);

// Fills polygons by the even-odd rule. The buffers it works in are kept from call to call,
// so that once they have grown to fit, filling allocates nothing.
class EvenOddFiller {
public:
    // Paints every pixel whose centre lies inside the closed polygon through `points` by
    // the even-odd rule. On the outline the rule is half-open: a centre on a left or top
    // edge is inside, one on a right or bottom edge is outside, so polygons that share
    // an edge never both take its pixels. Fewer than three points enclose nothing.
    void Fill(const PixelTarget& target, std::span<const DevicePoint> points, std::uint32_t color);

    // Appends to `spans` the spans Fill paints on a target of width x height.
    void CollectSpans(int width, int height, std::span<const DevicePoint> points,
                      std::vector<RowSpan>& spans);

private:
    // A non-horizontal edge over the rows first..last whose centre line it crosses.
    struct Edge {
        double topX = 0.0;
        double topY = 0.0;
        double slope = 0.0;  // dx per dy
        int first = 0;
        int last = 0;
    };

    template <typename Emit>
    void Sweep(int width, int height, std::span<const DevicePoint> points, Emit&& emit);
    void CollectEdges(int height, std::span<const DevicePoint> points);
    void SortEdgesByFirstRow(int height);
    template <typename Emit>
    void SweepRows(int width, int height, Emit&& emit);

    std::vector<Edge> edges_;
    std::vector<Edge> sorted_;
    std::vector<int> rowStarts_;
    std::vector<int> active_;
    std::vector<double> crossings_;
};
