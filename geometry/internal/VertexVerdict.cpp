// SPDX-License-Identifier: MIT
#include "geometry/internal/VertexVerdict.h"

#include <algorithm>

#include "geometry/PointInShape.h"

namespace shapes {

bool InStoredBox(const PointF& point, const Shape& shape) {
    if (point.x < shape.BoundsMin.x) return false;
    if (point.y < shape.BoundsMin.y) return false;
    if (point.x > shape.BoundsMax.x) return false;
    if (point.y > shape.BoundsMax.y) return false;
    return true;
}

bool BoxMissesStoredBox(const Extents& box, const Shape& shape) {
    return box.maxX < shape.BoundsMin.x || box.maxY < shape.BoundsMin.y ||
           box.minX > shape.BoundsMax.x || box.minY > shape.BoundsMax.y;
}

bool Decide(ProvenContainment proven, const PointF& point, const Shape& outer) {
    switch (proven) {
        case ProvenContainment::Inside: return true;
        case ProvenContainment::Outside: return false;
        case ProvenContainment::Unproven: break;
    }
    return PointInShape(point, outer);
}

bool AnyVertexByPointInShape(const OutlineTree& inner, const Shape& outer) {
    return std::any_of(inner.vertices.begin(), inner.vertices.end(), [&outer](const PointF& v) {
        return Decide(ProvenContainment::Unproven, v, outer);
    });
}

}  // namespace shapes
