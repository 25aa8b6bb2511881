// SPDX-License-Identifier: MIT
#include "geometry/PointInShape.h"
#include "geometry/ShapesIntersect.h"

namespace shapes {

namespace {

// True when some vertex of `inner` lies inside or on `outer`.
bool AnyVertexInside(const Shape& inner, const Shape& outer) {
    const std::int32_t n = UsedVertexCount(inner);
    for (std::int32_t i = 0; i < n; ++i) {
        if (PointInShape(AbsoluteVertex(inner, i), outer)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ShapesIntersectDefinition(const Shape& a, const Shape& b) {
    const std::int32_t na = UsedVertexCount(a);
    const std::int32_t nb = UsedVertexCount(b);
    if (na < 3) return false;
    if (nb < 3) return false;

    // Closed box test on the stored bounds.
    if (b.BoundsMax.x < a.BoundsMin.x) return false;
    if (a.BoundsMax.x < b.BoundsMin.x) return false;
    if (b.BoundsMax.y < a.BoundsMin.y) return false;
    if (a.BoundsMax.y < b.BoundsMin.y) return false;

    // Outlines meet or cross.
    for (std::int32_t i = 0; i < na; ++i) {
        const PointF p = AbsoluteVertex(a, i);
        const PointF q = AbsoluteVertex(a, (i + 1) % na);
        for (std::int32_t j = 0; j < nb; ++j) {
            if (SegmentsIntersect(p, q, AbsoluteVertex(b, j), AbsoluteVertex(b, (j + 1) % nb))) {
                return true;
            }
        }
    }

    // Outlines apart: one shape may still lie wholly inside the other.
    return AnyVertexInside(a, b) || AnyVertexInside(b, a);
}

}  // namespace shapes
