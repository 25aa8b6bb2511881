// SPDX-License-Identifier: MIT
#include "tests/qt/PixelRasterReference.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Paints thick pen lines and filled polygons into a 32-bit pixel buffer by testing pixel centres,
// at x + 0.5 and y + 0.5, against geometry computed in doubles. The pen turns each segment into a
// Capsule, asks it for its Stretch on every row it may touch and fills the pixels whose centres
// lie inside. The fill pairs up sorted edge crossings row by row. Both clip through the two
// centre-range functions, which is why FillSpan has no bounds check.
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Pixel i counts when lo <= i + 0.5 <= hi: 2.5 to 4.5 gives 2 to 4. Clamping is done in double, so
// infinite bounds cannot overflow the casts.
bool ClosedCentreRange(double lo, double hi, int size, int& first, int& last) {
    const double from = std::max(std::ceil(lo - 0.5), 0.0);
    const double to = std::min(std::floor(hi - 0.5), size - 1.0);
    // Negated so that a NaN bound is rejected along with an empty range.
    if (!(from <= to)) return false;
    first = static_cast<int>(from);
    last = static_cast<int>(to);
    return true;
}

bool HalfOpenCentreRange(double lo, double hi, int size, int& first, int& last) {
    const double from = std::max(std::ceil(lo - 0.5), 0.0);
    const double to = std::min(std::ceil(hi - 0.5) - 1.0, size - 1.0);
    if (!(from <= to)) return false;
    first = static_cast<int>(from);
    last = static_cast<int>(to);
    return true;
}

void FillSpan(const PixelTarget& target, int y, int first, int last, std::uint32_t color) {
    // The stride counts pixels, not bytes; widening it first keeps the product from overflowing
    // int.
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
    for (int x = first; x <= last; ++x) row[x] = color;
}

// Starts empty, with lo above hi, and grows to the hull of what is added. Left empty, it yields no
// pixels.
struct Stretch {
    double lo = Infinity;
    double hi = -Infinity;

    void Add(double from, double to) {
        lo = std::min(lo, from);
        hi = std::max(hi, to);
    }
};

// The disc at a and the band along ab, without the disc at b.
class Capsule {
public:
    // Solves two conditions for x at height v from a: distance to the line at most h, and
    // perpendicular foot between a and b. For (0, 0) to (3, 4) with half width 1, crossHalf_ is 5
    // / 4 = 1.25, so at v = 2 the band spans 0.25 to 2.75.
    Capsule(DevicePoint a, DevicePoint b, double halfWidth) : a_(a), b_(b), h_(halfWidth) {
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        band_ = length2 > 0.0;
        if (!band_) return;
        const double reach = halfWidth * std::sqrt(length2);
        if (dy != 0.0) {
            crossSlope_ = dx / dy;
            crossHalf_ = reach / std::abs(dy);
        } else {
            // On a horizontal segment the distance no longer depends on x, so it limits the rows
            // instead.
            crossSlope_ = 0.0;
            crossHalf_ = Infinity;
            bandRows_ = halfWidth;
        }
        if (dx != 0.0) {
            footSlope_ = -dy / dx;
            footFrom_ = std::min(0.0, length2 / dx);
            footTo_ = std::max(0.0, length2 / dx);
        } else {
            // On a vertical segment it is the foot that limits the rows, to those between a and b.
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

    Stretch Across(double y) const {
        Stretch stretch;
        const double dy = y - a_.y;
        const double left = h_ * h_ - dy * dy;
        if (left >= 0.0) {
            const double half = std::sqrt(left);
            stretch.Add(a_.x - half, a_.x + half);
        }
        if (band_) AddBand(stretch, y - a_.y);
        return stretch;
    }

private:
    void AddBand(Stretch& stretch, double v) const {
        if (std::abs(v - bandMiddle_) > bandRows_) return;
        const double cross = v * crossSlope_;
        double lo = cross - crossHalf_;
        double hi = cross + crossHalf_;
        const double foot = v * footSlope_;
        lo = std::max(lo, foot + footFrom_);
        hi = std::min(hi, foot + footTo_);
        // An empty overlap must be skipped, since Add would widen the stretch with reversed
        // bounds.
        if (lo <= hi) stretch.Add(a_.x + lo, a_.x + hi);
    }

    DevicePoint a_;
    DevicePoint b_;
    double h_;
    bool band_ = false;
    double crossSlope_ = 0.0;
    double crossHalf_ = 0.0;
    double footSlope_ = 0.0;
    double footFrom_ = 0.0;
    double footTo_ = 0.0;
    double bandMiddle_ = 0.0;
    double bandRows_ = Infinity;
};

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
            FillSpan(target, y, first, last, color);
        }
    }
}

bool Same(DevicePoint a, DevicePoint b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// A capsule lacks the disc at its far end because the next one begins with it. An open line
// therefore needs a final disc, while a closed one returns to the first point, already painted.
void ReferencePen(const PixelTarget& target, std::span<const DevicePoint> points, bool closed,
                  double halfWidth, std::uint32_t color) {
    if (points.empty()) return;
    std::size_t from = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (Same(points[k], points[from])) continue;
        PaintCapsule(target, Capsule(points[from], points[k], halfWidth), color);
        from = k;
    }
    // from is still 0 when all points coincide, which leaves a single disc even for a closed
    // outline.
    if (closed && from != 0) {
        if (!Same(points[from], points.front())) {
            PaintCapsule(target, Capsule(points[from], points.front(), halfWidth), color);
        }
    } else {
        PaintCapsule(target, Capsule(points[from], points[from], halfWidth), color);
    }
}

// Every edge's crossing with every row's centre line, sorted, filled between alternate
// crossings; an edge counts on the rows whose centre lies in [top, bottom).
void ReferenceFill(const PixelTarget& target, std::span<const DevicePoint> points,
                   std::uint32_t color) {
    if (points.size() < 3 || target.width <= 0 || target.height <= 0) return;
    struct Edge {
        DevicePoint top;
        double slope;
        int first;
        int last;
    };
    std::vector<Edge> edges;
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        DevicePoint top = points[k];
        DevicePoint bottom = points[(k + 1) % n];
        if (top.y == bottom.y) continue;
        if (bottom.y < top.y) std::swap(top, bottom);
        int first = 0;
        int last = 0;
        // With half-open rows, a vertex at y = 2.5 between a descending pair of edges counts on
        // row 2 for the lower edge only, so crossings stay paired.
        if (!HalfOpenCentreRange(top.y, bottom.y, target.height, first, last)) continue;
        edges.push_back({top, (bottom.x - top.x) / (bottom.y - top.y), first, last});
    }
    std::vector<double> crossings;
    for (int y = 0; y < target.height; ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (const Edge& edge : edges) {
            if (y < edge.first || y > edge.last) continue;
            crossings.push_back(edge.top.x + (centre - edge.top.y) * edge.slope);
        }
        std::sort(crossings.begin(), crossings.end());
        // Filling every other gap is the even-odd rule: with four crossings, the area between the
        // second and third stays unpainted.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            int first = 0;
            int last = 0;
            if (HalfOpenCentreRange(crossings[i], crossings[i + 1], target.width, first, last)) {
                FillSpan(target, y, first, last, color);
            }
        }
    }
}
