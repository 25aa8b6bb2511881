// SPDX-License-Identifier: MIT
#include "geometry/internal/CrossingBound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/DiagonalExtents.h"
#include "geometry/internal/TunedConstants.h"

namespace shapes {

// Lemma 11: the bucket of v is a nondecreasing function of v (a difference, a product with
// a positive factor, a clamp and a truncation of a number >= 0, each monotone under
// rounding), and so of the exact coordinate, whose rounding to double along a diagonal is
// monotone too. An edge whose extent [e, f] meets [lo, hi] has e <= hi and f >= lo, so
// bucket(e) <= bucket(hi) and bucket(f) >= bucket(lo): it is counted in
// startsUpTo[bucket(hi)] and not in endsBelow[bucket(lo)]; and every edge counted in
// endsBelow[bucket(lo)] is counted in startsUpTo[bucket(hi)] too, its lower end lying no
// higher than its upper end. The difference is therefore at least the number of edges
// meeting [lo, hi].
template <typename Real>
std::int32_t CrossingBound::Axis<Real>::Bucket(Real v) const {
    return static_cast<std::int32_t>(std::clamp((v - origin) * scale, Real{0}, last));
}

template <typename Real>
std::int32_t CrossingBound::Axis<Real>::Meeting(Real lo, Real hi) const {
    return startsUpTo[static_cast<std::size_t>(Bucket(hi))] -
           endsBelow[static_cast<std::size_t>(Bucket(lo))];
}

template <typename Real>
void CrossingBound::Axis<Real>::Span(double lo, double hi, std::size_t n) {
    const std::size_t buckets = std::max<std::size_t>(n / kEdgesPerBucket, 1);
    origin = static_cast<Real>(lo);
    // The scale is held to the largest finite Real: an infinite one would make 0 x
    // infinity, a NaN that the clamp lets through, at a vertex at the origin of a span
    // narrower than about buckets x 2.9e-39 (subnormal widths). Held, it is still
    // positive, and the clamp keeps every product to the buckets.
    const double largest = static_cast<double>(std::numeric_limits<Real>::max());
    scale = hi > lo ? static_cast<Real>(std::min(static_cast<double>(buckets) / (hi - lo), largest))
                    : Real{0};
    last = static_cast<Real>(buckets - 1);
}

template <typename Real>
void CrossingBound::Axis<Real>::CountEdges(const std::int32_t* bucket, std::size_t n) {
    const auto buckets = static_cast<std::size_t>(last) + 1;
    startsUpTo.assign(buckets, 0);
    endsBelow.assign(buckets + 1, 0);
    std::int32_t* starts = startsUpTo.data();
    std::int32_t* ends = endsBelow.data();
    std::int32_t from = bucket[n - 1];
    for (std::size_t k = 0; k < n; ++k) {
        // Edge from vertex k - 1 to vertex k: its lower end's bucket counts from there
        // on, its upper end's from the bucket after.
        const std::int32_t to = bucket[k];
        ++starts[std::min(from, to)];
        ++ends[std::max(from, to) + 1];
        from = to;
    }
    for (std::size_t j = 1; j < buckets; ++j) {
        starts[j] += starts[j - 1];
        ends[j] += ends[j - 1];
    }
    built = true;
}

template <typename Real, typename Coordinate>
void CrossingBound::CountEdgesBy(Axis<Real>& axis, const Coordinate& coordinate) {
    const std::size_t n = vertices_->size();
    buckets_.resize(n);
    std::int32_t* bucket = buckets_.data();
    for (std::size_t k = 0; k < n; ++k) bucket[k] = axis.Bucket(coordinate(k));
    axis.CountEdges(bucket, n);
}

void CrossingBound::BuildAxis(bool alongX, Axis<float>& axis) {
    const PointF* vertices = vertices_->data();
    axis.Span(alongX ? box_.minX : box_.minY, alongX ? box_.maxX : box_.maxY, vertices_->size());
    if (alongX) {
        CountEdgesBy(axis, [vertices](std::size_t k) { return vertices[k].x; });
    } else {
        CountEdgesBy(axis, [vertices](std::size_t k) { return vertices[k].y; });
    }
}

// The buckets span the vertices' own range along the diagonal, which can be far narrower
// than the box's corners give.
void CrossingBound::BuildDiagonal(bool sum, Axis<double>& axis) {
    const std::vector<PointF>& vertices = *vertices_;
    const std::size_t n = vertices.size();
    coordinates_.resize(n);
    double* coordinate = coordinates_.data();
    for (std::size_t k = 0; k < n; ++k) {
        const PointF& v = vertices[k];
        coordinate[k] = sum ? double{v.x} + double{v.y} : double{v.y} - double{v.x};
    }
    const auto [lo, hi] = std::minmax_element(coordinate, coordinate + n);
    axis.Span(*lo, *hi, n);
    CountEdgesBy(axis, [coordinate](std::size_t k) { return coordinate[k]; });
}

void CrossingBound::Reset(const std::vector<PointF>& vertices, const Extents& box) {
    vertices_ = &vertices;
    box_ = box;
    x_.built = false;
    y_.built = false;
    sum_.built = false;
    difference_.built = false;
}

std::int32_t CrossingBound::AtMost(const Extents& box, std::int32_t enough) {
    if (!x_.built) BuildAxis(true, x_);
    const std::int32_t alongX = x_.Meeting(box.minX, box.maxX);
    if (alongX <= enough) return alongX;
    if (!y_.built) BuildAxis(false, y_);
    return std::min(alongX, y_.Meeting(box.minY, box.maxY));
}

// The diagonal lines through the box's points, their range widened by `slack`.
std::int32_t CrossingBound::AlongDiagonal(bool sum, const Extents& box, double slack) {
    Axis<double>& axis = sum ? sum_ : difference_;
    if (!axis.built) BuildDiagonal(sum, axis);
    const double lo =
        sum ? double{box.minX} + double{box.minY} : double{box.minY} - double{box.maxX};
    const double hi =
        sum ? double{box.maxX} + double{box.maxY} : double{box.maxY} - double{box.minX};
    return axis.Meeting(lo - slack, hi + slack);
}

std::int32_t CrossingBound::AlongDiagonals(const Extents& box) {
    // Widened for the rounding of the float vectors (Lemma 11).
    const double slack =
        kDiagonalLineSlack * (LargestMagnitudeSum(box_) + LargestMagnitudeSum(box)) +
        kSubnormalFloor;
    return std::min(AlongDiagonal(true, box, slack), AlongDiagonal(false, box, slack));
}

}  // namespace shapes
