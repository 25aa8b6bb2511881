// SPDX-License-Identifier: MIT
#include "geometry/Shape.h"

#include <algorithm>
#include <cassert>

namespace shapes {

// Keeps a polygon's stored data consistent: each routine limits itself to the vertices really
// present, and absolute coordinates are always Position plus a relative vertex. CenterShape shifts
// the split between those two without touching the bounds, which are absolute and so still fit up
// to rounding; UpdateBounds must be called after other changes to the geometry.
std::int32_t UsedVertexCount(const Shape& shape) {
    const auto stored = static_cast<std::int64_t>(shape.Vertices.size());
    // The result never exceeds a non-negative VertexCount, so narrowing loses nothing: count 5
    // with 3 stored gives 3, count -1 gives 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(shape.VertexCount, 0, stored));
}

PointF AbsoluteVertex(const Shape& shape, std::int32_t i) {
    assert(i >= 0 && i < UsedVertexCount(shape));
    return AddPoints(shape.Position, shape.Vertices[static_cast<std::size_t>(i)]);
}

void CenterShape(Shape& shape) {
    const std::int32_t n = UsedVertexCount(shape);
    if (n == 0) {
        return;
    }

    // Mean of terms already divided by n, rounded to float after each addition.
    PointF mean;
    for (std::int32_t i = 0; i < n; ++i) {
        const PointF& v = shape.Vertices[static_cast<std::size_t>(i)];
        mean.x = static_cast<float>(double{mean.x} + double{v.x} / n);
        mean.y = static_cast<float>(double{mean.y} + double{v.y} / n);
    }

    // Needs the finished mean: relative x of 0, 3, 6 has mean 3 and becomes -3, 0, 3.
    for (std::int32_t i = 0; i < n; ++i) {
        PointF& v = shape.Vertices[static_cast<std::size_t>(i)];
        v = SubtractPoints(v, mean);
    }
    // Offsets the subtraction above: with that mean, Position.x 10 becomes 13, and the first
    // vertex stays at 10.
    shape.Position = AddPoints(shape.Position, mean);
}

void UpdateBounds(Shape& shape) {
    const std::int32_t n = UsedVertexCount(shape);
    if (n == 0) {
        return;
    }

    PointF lo{99999.0f, 99999.0f};
    PointF hi{-99999.0f, -99999.0f};
    for (std::int32_t i = 0; i < n; ++i) {
        const PointF& v = shape.Vertices[static_cast<std::size_t>(i)];
        // Four independent tests: one vertex may set both ends of a coordinate.
        if (v.x < lo.x) lo.x = v.x;
        // A NaN coordinate fails these comparisons and leaves the extremes alone.
        if (v.y < lo.y) lo.y = v.y;
        if (v.x > hi.x) hi.x = v.x;
        if (v.y > hi.y) hi.y = v.y;
    }
    shape.BoundsMin = AddPoints(shape.Position, lo);
    shape.BoundsMax = AddPoints(shape.Position, hi);
}

}  // namespace shapes
