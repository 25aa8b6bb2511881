#include "raster/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// ceil(x) and floor(x) as ints, for x in [-1, INT_MAX]: the truncation, moved by one
// where it went the wrong way. std::ceil and std::floor cost a call or a long sequence
// on baseline x86-64, and every row of a span takes two of them.
int CeilToInt(double x) {
    const int truncated = static_cast<int>(x);
    return truncated + (truncated < x);
}
int FloorToInt(double x) {
    const int truncated = static_cast<int>(x);
    return truncated - (truncated > x);
}

// `x` clamped to [-1, size]. Clamping to integers commutes with ceil and floor, and both
// ends lie outside the clip range 0..size-1, so a clipped index computed from the
// clamped value is the one the exact value gives; the clamped value converts safely.
double ClampNearTarget(double x, int size) {
    return std::min(std::max(x, -1.0), static_cast<double>(size));
}

// The indices first..last of the pixels whose centre i + 0.5 lies in [lo, hi], clipped to
// 0..size-1; false when none does. Reversed or NaN bounds hold no centre; every other
// position converts safely, however far off the target it lies.
inline bool ClosedCentreRange(double lo, double hi, int size, int& first, int& last) {
    const double from = lo - 0.5;
    const double to = hi - 0.5;
    if (!(from <= to)) return false;
    first = std::max(CeilToInt(ClampNearTarget(from, size)), 0);
    last = std::min(FloorToInt(ClampNearTarget(to, size)), size - 1);
    return first <= last;
}

// As ClosedCentreRange, for centres in the half-open [lo, hi).
inline bool HalfOpenCentreRange(double lo, double hi, int size, int& first, int& last) {
    const double from = lo - 0.5;
    const double to = hi - 0.5;
    if (!(from <= to)) return false;
    first = std::max(CeilToInt(ClampNearTarget(from, size)), 0);
    last = std::min(CeilToInt(ClampNearTarget(to, size)) - 1, size - 1);
    return first <= last;
}

// Paints row y's pixels first..last, which lie on the target. Most spans of the pen are
// one to four pixels long: four overlapping stores cover those without a loop's setup.
void FillClippedSpan(const PixelTarget& target, int y, int first, int last, std::uint32_t color) {
    std::uint32_t* const row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
    const int count = last - first + 1;
    if (count <= 4) {
        std::uint32_t* const span = row + first;
        span[0] = color;
        span[count - 1] = color;
        span[count / 2] = color;
        span[(count - 1) / 2] = color;
        return;
    }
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

// Hands `emit` the span (y, first, last) of every row of the capsule on a target of
// width x height.
template <typename Emit>
void EmitCapsule(int width, int height, const Capsule& capsule, Emit&& emit) {
    if (capsule.Right() < 0.0 || capsule.Left() > width) return;
    int firstRow = 0;
    int lastRow = 0;
    if (!ClosedCentreRange(capsule.Top(), capsule.Bottom(), height, firstRow, lastRow)) {
        return;
    }
    for (int y = firstRow; y <= lastRow; ++y) {
        const Stretch stretch = capsule.Across(y + 0.5);
        int first = 0;
        int last = 0;
        if (ClosedCentreRange(stretch.lo, stretch.hi, width, first, last)) {
            emit(y, first, last);
        }
    }
}

bool SamePoint(const DevicePoint& a, const DevicePoint& b) { return a.x == b.x && a.y == b.y; }

// The pen of PaintPen as capsules, each handing its spans to `emit`.
template <typename Emit>
void EmitPen(int width, int height, std::span<const DevicePoint> points, bool closed,
             double halfWidth, Emit&& emit) {
    if (points.empty() || width <= 0 || height <= 0) return;
    // Each capsule paints the disc at its start, the next one's the disc at its end. A
    // repeated point adds nothing but that disc, so it gets no capsule of its own: many
    // vertices of a fine outline land on the pixel of the one before.
    std::size_t from = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (SamePoint(points[k], points[from])) continue;
        EmitCapsule(width, height, Capsule(points[from], points[k], halfWidth), emit);
        from = k;
    }
    const bool single = from == 0;
    if (closed && !single) {
        if (!SamePoint(points[from], points.front())) {
            EmitCapsule(width, height, Capsule(points[from], points.front(), halfWidth), emit);
        }
    } else {
        // The far end of an open path, or a path of one point: the disc alone.
        EmitCapsule(width, height, Capsule(points[from], points[from], halfWidth), emit);
    }
}

}  // namespace

void PaintPen(const PixelTarget& target, std::span<const DevicePoint> points, bool closed,
              double halfWidth, std::uint32_t color) {
    EmitPen(target.width, target.height, points, closed, halfWidth,
            [&](int y, int first, int last) { FillClippedSpan(target, y, first, last, color); });
}

void CollectPenSpans(int width, int height, std::span<const DevicePoint> points, bool closed,
                     double halfWidth, std::vector<RowSpan>& spans) {
    EmitPen(width, height, points, closed, halfWidth, [&](int y, int first, int last) {
        spans.push_back({y, first, last});
    });
}

void PaintSpansWithin(const PixelTarget& target, std::span<const RowSpan> spans,
                      std::uint32_t color, const PixelBox& box) {
    for (const RowSpan& span : spans) {
        if (span.y < box.top || span.y >= box.bottom) continue;
        const int first = std::max(span.first, box.left);
        const int last = std::min(span.last, box.right - 1);
        if (first <= last) FillClippedSpan(target, span.y, first, last, color);
    }
}

void PaintSpans(const PixelTarget& target, std::span<const RowSpan> spans, std::uint32_t color) {
    for (const RowSpan& span : spans) {
        FillClippedSpan(target, span.y, span.first, span.last, color);
    }
}

void EvenOddFiller::Fill(const PixelTarget& target, std::span<const DevicePoint> points,
                         std::uint32_t color) {
    Sweep(target.width, target.height, points,
          [&](int y, int first, int last) { FillClippedSpan(target, y, first, last, color); });
}

void EvenOddFiller::CollectSpans(int width, int height, std::span<const DevicePoint> points,
                                 std::vector<RowSpan>& spans) {
    Sweep(width, height, points, [&](int y, int first, int last) {
        spans.push_back({y, first, last});
    });
}

template <typename Emit>
void EvenOddFiller::Sweep(int width, int height, std::span<const DevicePoint> points, Emit&& emit) {
    if (points.size() < 3 || width <= 0 || height <= 0) return;
    CollectEdges(height, points);
    if (edges_.empty()) return;
    SortEdgesByFirstRow(height);
    SweepRows(width, height, emit);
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

// Stable, on the first row: an insertion sort for the few edges of a small polygon, which
// needs no pass over the rows, else a counting sort, linear in edges and rows.
void EvenOddFiller::SortEdgesByFirstRow(int height) {
    constexpr std::size_t FewEdges = 16;
    if (edges_.size() <= FewEdges) {
        sorted_.assign(edges_.begin(), edges_.end());
        for (std::size_t i = 1; i < sorted_.size(); ++i) {
            const Edge edge = sorted_[i];
            std::size_t j = i;
            for (; j > 0 && sorted_[j - 1].first > edge.first; --j) sorted_[j] = sorted_[j - 1];
            sorted_[j] = edge;
        }
        return;
    }
    rowStarts_.assign(static_cast<std::size_t>(height) + 1, 0);
    for (const Edge& edge : edges_) ++rowStarts_[static_cast<std::size_t>(edge.first) + 1];
    for (std::size_t row = 1; row < rowStarts_.size(); ++row)
        rowStarts_[row] += rowStarts_[row - 1];
    sorted_.resize(edges_.size());
    for (const Edge& edge : edges_) {
        sorted_[static_cast<std::size_t>(rowStarts_[static_cast<std::size_t>(edge.first)]++)] =
            edge;
    }
}

// Sweeps the rows with the edges that cross each, handing `emit` the spans between
// alternate crossings.
template <typename Emit>
void EvenOddFiller::SweepRows(int width, int height, Emit&& emit) {
    active_.clear();
    crossings_.resize(sorted_.size());  // room for every edge to cross one row
    std::size_t next = 0;
    int y = sorted_.front().first;
    while (y < height && (next < sorted_.size() || !active_.empty())) {
        if (active_.empty()) y = std::max(y, sorted_[next].first);
        while (next < sorted_.size() && sorted_[next].first == y) {
            active_.push_back(static_cast<int>(next++));
        }
        const double centre = y + 0.5;
        double* const crossings = crossings_.data();
        std::size_t count = 0;
        std::size_t kept = 0;
        for (const int index : active_) {
            const Edge& edge = sorted_[static_cast<std::size_t>(index)];
            crossings[count++] = edge.topX + (centre - edge.topY) * edge.slope;
            if (edge.last > y) active_[kept++] = index;
        }
        active_.resize(kept);
        // Few edges cross one row; insertion sort beats anything cleverer here.
        for (std::size_t i = 1; i < count; ++i) {
            const double value = crossings[i];
            std::size_t j = i;
            for (; j > 0 && crossings[j - 1] > value; --j) crossings[j] = crossings[j - 1];
            crossings[j] = value;
        }
        for (std::size_t i = 0; i + 1 < count; i += 2) {
            int first = 0;
            int last = 0;
            if (HalfOpenCentreRange(crossings[i], crossings[i + 1], width, first, last)) {
                emit(y, first, last);
            }
        }
        ++y;
    }
}
