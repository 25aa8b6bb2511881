// SPDX-License-Identifier: MIT
#include "geometry/CrossingBound.h"

#include <algorithm>
#include <cmath>

namespace shapes {

namespace {

// Each axis has one bucket per this many edges. Coarser buckets count a few more edges
// per query but are cleared and summed in an eighth of the passes. Measured against one
// bucket per edge on the benchmark's families at four angles up to 4,096 vertices: 2 to
// 14% fewer instructions per call from 1,024 vertices, no vertex handed to PointInShape,
// and more half-line counts only on turned long spikes (3% more at 4,096 vertices).
constexpr std::size_t kEdgesPerBucket = 8;

}  // namespace

// Lemma 11: the bucket of v is a nondecreasing function of v (a float difference, a
// product with a positive factor, a clamp and a truncation of a number >= 0, each
// monotone under rounding). An edge whose extent [e, f] meets [lo, hi] has e <= hi and
// f >= lo, so bucket(e) <= bucket(hi) and bucket(f) >= bucket(lo): it is counted in
// startsUpTo[bucket(hi)] and not in endsBelow[bucket(lo)]; and every edge counted in
// endsBelow[bucket(lo)] is counted in startsUpTo[bucket(hi)] too, its lower end lying no
// higher than its upper end. The difference is therefore at least the number of edges
// meeting [lo, hi].
std::int32_t CrossingBound::Axis::Bucket(float v) const {
    return static_cast<std::int32_t>(std::clamp((v - origin) * scale, 0.0f, last));
}

std::int32_t CrossingBound::Axis::Meeting(float lo, float hi) const {
    return startsUpTo[static_cast<std::size_t>(Bucket(hi))] -
           endsBelow[static_cast<std::size_t>(Bucket(lo))];
}

void CrossingBound::BuildAxis(bool alongX, Axis& axis) {
    const std::vector<PointF>& vertices = *vertices_;
    const std::size_t n = vertices.size();
    const auto coordinate = [alongX](const PointF& p) { return alongX ? p.x : p.y; };
    const float lo = alongX ? box_.minX : box_.minY;
    const float hi = alongX ? box_.maxX : box_.maxY;
    axis.origin = lo;
    const double width = double{hi} - double{lo};
    // A width far below the float range keeps the scale finite; where the product still
    // overflows, the clamp takes the infinity to the last bucket.
    const std::size_t buckets = std::max<std::size_t>(n / kEdgesPerBucket, 1);
    axis.scale = width > 0 ? static_cast<float>(static_cast<double>(buckets) / width) : 0.0f;
    axis.last = static_cast<float>(buckets - 1);
    buckets_.resize(n);
    std::int32_t* bucket = buckets_.data();
    for (std::size_t k = 0; k < n; ++k) bucket[k] = axis.Bucket(coordinate(vertices[k]));
    axis.startsUpTo.assign(buckets, 0);
    axis.endsBelow.assign(buckets + 1, 0);
    std::int32_t* starts = axis.startsUpTo.data();
    std::int32_t* ends = axis.endsBelow.data();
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
}

void CrossingBound::Reset(const std::vector<PointF>& vertices, const Extents& box) {
    vertices_ = &vertices;
    box_ = box;
    builtX_ = false;
    builtY_ = false;
}

std::int32_t CrossingBound::AtMost(const Extents& box, std::int32_t enough) {
    if (!builtX_) {
        BuildAxis(true, x_);
        builtX_ = true;
    }
    const std::int32_t alongX = x_.Meeting(box.minX, box.maxX);
    if (alongX <= enough) return alongX;
    if (!builtY_) {
        BuildAxis(false, y_);
        builtY_ = true;
    }
    return std::min(alongX, y_.Meeting(box.minY, box.maxY));
}

}  // namespace shapes
