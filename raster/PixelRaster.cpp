// SPDX-License-Identifier: MIT
#include "raster/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// `x` clamped to [-1, size]. Clamping to integers commutes with ceil and floor, and both
// ends lie outside the clip range 0..size-1, so a clipped index computed from the
// clamped value is the one the exact value gives; the clamped value converts safely.
double ClampNearTarget(double x, int size) {
    return std::min(std::max(x, -1.0), static_cast<double>(size));
}

// The indices first..last of the pixels whose centre i + 0.5 lies in [lo, hi], clipped to
// 0..size-1; false when none does. Reversed or NaN bounds hold no centre; every other
// position converts safely, however far off the target it lies.
bool ClosedCentreRange(double lo, double hi, int size, int& first, int& last) {
    const double from = lo - 0.5;
    const double to = hi - 0.5;
    if (!(from <= to)) return false;
    first = std::max(static_cast<int>(std::ceil(ClampNearTarget(from, size))), 0);
    last = std::min(static_cast<int>(std::floor(ClampNearTarget(to, size))), size - 1);
    return first <= last;
}

// As ClosedCentreRange, for centres in the half-open [lo, hi).
bool HalfOpenCentreRange(double lo, double hi, int size, int& first, int& last) {
    const double from = lo - 0.5;
    const double to = hi - 0.5;
    if (!(from <= to)) return false;
    first = std::max(static_cast<int>(std::ceil(ClampNearTarget(from, size))), 0);
    last = std::min(static_cast<int>(std::ceil(ClampNearTarget(to, size))) - 1, size - 1);
    return first <= last;
}

// Paints row y's pixels first..last, which lie on the target.
void FillClippedSpan(const PixelTarget& target, int y, int first, int last, std::uint32_t color) {
    std::uint32_t* const row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
    std::fill(row + first, row + last + 1, color);
}

// The stretch [lo, hi] of a horizontal line that lies in a convex area, grown part by part.
struct Stretch {
    double lo = Infinity;
    double hi = -Infinity;

    void Add(double from, double to) {
        lo = std::min(lo, from);
        hi = std::max(hi, to);
    }
};

// The part of one segment's capsule that a path paints for it: the points within
// `halfWidth` of the segment from a to b, but for the disc around b, which the path's
// next segment paints. The rest is still convex.
class Capsule {
public:
    Capsule(DevicePoint a, DevicePoint b, double halfWidth)
        : a_(a), b_(b), h_(halfWidth), h2_(halfWidth * halfWidth) {
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        // A point has no band: no row lies within -infinity of its middle.
        if (!(length2 > 0.0)) {
            bandRows_ = -Infinity;
            return;
        }
        // The band is the points X = a + (u, v) within h of the segment's line,
        // |dx v - dy u| <= h |d|, whose foot lies on the segment, 0 <= dx u + dy v <= |d|^2.
        // On the line at height v each bound is linear in v; the quotients are taken once.
        const double reach = halfWidth * std::sqrt(length2);
        if (dy != 0.0) {
            crossSlope_ = dx / dy;
            crossHalf_ = reach / std::abs(dy);
        } else {
            crossSlope_ = 0.0;
            crossHalf_ = Infinity;
            bandRows_ = halfWidth;
        }
        if (dx != 0.0) {
            footSlope_ = -dy / dx;
            footFrom_ = std::min(0.0, length2 / dx);
            footTo_ = std::max(0.0, length2 / dx);
        } else {
            footSlope_ = 0.0;
            footFrom_ = -Infinity;
            footTo_ = Infinity;
            bandRows_ = std::abs(dy) / 2.0;
            bandMiddle_ = dy / 2.0;
        }
    }

    double Top() const { return std::min(a_.y, b_.y) - h_; }
    double Bottom() const { return std::max(a_.y, b_.y) + h_; }
    double Left() const { return std::min(a_.x, b_.x) - h_; }
    double Right() const { return std::max(a_.x, b_.x) + h_; }

    // Where the line at height y runs through the capsule; empty (lo > hi) if it misses.
    // The area is convex and the union of the disc at a and the band along the segment,
    // so the stretch is the hull of the parts' stretches.
    Stretch Across(double y) const {
        const double v = y - a_.y;
        Stretch stretch;
        const double left = h2_ - v * v;
        if (left >= 0.0) {
            const double half = std::sqrt(left);
            stretch = {a_.x - half, a_.x + half};
        }
        AddBand(stretch, v);
        return stretch;
    }

private:
    // A horizontal or vertical segment's band is a box: its rows are those within
    // bandRows_ of bandMiddle_, and the one of the two ranges below that is unbounded
    // then holds for every u.
    void AddBand(Stretch& stretch, double v) const {
        if (std::abs(v - bandMiddle_) > bandRows_) return;
        const double cross = v * crossSlope_;
        double lo = cross - crossHalf_;
        double hi = cross + crossHalf_;
        const double foot = v * footSlope_;
        lo = std::max(lo, foot + footFrom_);
        hi = std::min(hi, foot + footTo_);
        if (lo <= hi) stretch.Add(a_.x + lo, a_.x + hi);
    }

    DevicePoint a_;
    DevicePoint b_;
    double h_;
    double h2_;
    double crossSlope_ = 0.0;
    double crossHalf_ = 0.0;
    double footSlope_ = 0.0;
    double footFrom_ = 0.0;
    double footTo_ = 0.0;
    double bandMiddle_ = 0.0;
    double bandRows_ = Infinity;
};

// Paints every row of the capsule that lies on the target.
void PaintCapsule(const PixelTarget& target, const Capsule& capsule, std::uint32_t color) {
    if (capsule.Right() < 0.0 || capsule.Left() > target.width) return;
    int firstRow = 0;
    int lastRow = 0;
    if (!ClosedCentreRange(capsule.Top(), capsule.Bottom(), target.height, firstRow, lastRow)) {
        return;
    }
    for (int y = firstRow; y <= lastRow; ++y) {
        const Stretch stretch = capsule.Across(y + 0.5);
        int first = 0;
        int last = 0;
        if (ClosedCentreRange(stretch.lo, stretch.hi, target.width, first, last)) {
            FillClippedSpan(target, y, first, last, color);
        }
    }
}

bool SamePoint(const DevicePoint& a, const DevicePoint& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

void PaintPen(const PixelTarget& target, std::span<const DevicePoint> points, bool closed,
              double halfWidth, std::uint32_t color) {
    if (points.empty() || target.width <= 0 || target.height <= 0) return;
    // Each capsule paints the disc at its start, the next one's the disc at its end. A
    // repeated point adds nothing but that disc, so it gets no capsule of its own: many
    // vertices of a fine outline land on the pixel of the one before.
    std::size_t from = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (SamePoint(points[k], points[from])) continue;
        PaintCapsule(target, Capsule(points[from], points[k], halfWidth), color);
        from = k;
    }
    const bool single = from == 0;
    if (closed && !single) {
        if (!SamePoint(points[from], points.front())) {
            PaintCapsule(target, Capsule(points[from], points.front(), halfWidth), color);
        }
    } else {
        // The far end of an open path, or a path of one point: the disc alone.
        PaintCapsule(target, Capsule(points[from], points[from], halfWidth), color);
    }
}

void EvenOddFiller::Fill(const PixelTarget& target, std::span<const DevicePoint> points,
                         std::uint32_t color) {
    if (points.size() < 3 || target.width <= 0 || target.height <= 0) return;
    CollectEdges(target.height, points);
    if (edges_.empty()) return;
    // The order within a row does not matter: each row sorts its own crossings.
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& a, const Edge& b) { return a.first < b.first; });
    SweepRows(target, color);
}

// The edges that cross the centre line of some row of the target, each over the rows
// whose centre y + 0.5 lies in [top, bottom): an edge ending on a centre line crosses it
// only where it leaves downwards, so a vertex on the line counts once or not at all.
void EvenOddFiller::CollectEdges(int height, std::span<const DevicePoint> points) {
    edges_.clear();
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        DevicePoint top = points[k];
        DevicePoint bottom = points[(k + 1) % n];
        if (top.y == bottom.y) continue;
        if (bottom.y < top.y) std::swap(top, bottom);
        int first = 0;
        int last = 0;
        if (!HalfOpenCentreRange(top.y, bottom.y, height, first, last)) continue;
        edges_.push_back({top.x, top.y, (bottom.x - top.x) / (bottom.y - top.y), first, last});
    }
}

// Sweeps the rows with the edges that cross each, painting the spans between alternate
// crossings.
void EvenOddFiller::SweepRows(const PixelTarget& target, std::uint32_t color) {
    const int width = target.width;
    const int height = target.height;
    active_.clear();
    crossings_.resize(edges_.size());  // room for every edge to cross one row
    std::size_t next = 0;
    int y = edges_.front().first;
    while (y < height && (next < edges_.size() || !active_.empty())) {
        if (active_.empty()) y = std::max(y, edges_[next].first);
        while (next < edges_.size() && edges_[next].first == y) {
            active_.push_back(static_cast<int>(next++));
        }
        const double centre = y + 0.5;
        double* const crossings = crossings_.data();
        std::size_t count = 0;
        std::size_t kept = 0;
        for (const int index : active_) {
            const Edge& edge = edges_[static_cast<std::size_t>(index)];
            crossings[count++] = edge.topX + (centre - edge.topY) * edge.slope;
            if (edge.last > y) active_[kept++] = index;
        }
        active_.resize(kept);
        std::sort(crossings, crossings + count);
        for (std::size_t i = 0; i + 1 < count; i += 2) {
            int first = 0;
            int last = 0;
            if (HalfOpenCentreRange(crossings[i], crossings[i + 1], width, first, last)) {
                FillClippedSpan(target, y, first, last, color);
            }
        }
        ++y;
    }
}
