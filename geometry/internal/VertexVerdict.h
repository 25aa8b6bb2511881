// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/PointF.h"
#include "geometry/PointInShape.h"
#include "geometry/Shape.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/SegmentExtents.h"
#include "geometry/internal/WindingSumBound.h"

namespace shapes {

// Whether `point` lies in the shape's stored box, closed: PointInShape's own first test.
inline bool InStoredBox(const PointF& point, const Shape& shape) {
    if (point.x < shape.BoundsMin.x) return false;
    if (point.y < shape.BoundsMin.y) return false;
    if (point.x > shape.BoundsMax.x) return false;
    if (point.y > shape.BoundsMax.y) return false;
    return true;
}

// Whether `box` lies wholly outside the shape's stored box.
inline bool BoxMissesStoredBox(const Extents& box, const Shape& shape) {
    return box.maxX < shape.BoundsMin.x || box.maxY < shape.BoundsMin.y ||
           box.minX > shape.BoundsMax.x || box.minY > shape.BoundsMax.y;
}

// A point outside the box of an outline's vertices has winding number 0 around it
// (Lemma 7: every float vector then has the same strict sign in one coordinate).
inline bool OutsideBox(const PointF& point, const Extents& box) {
    return point.x < box.minX || point.x > box.maxX || point.y < box.minY || point.y > box.maxY;
}

// The one fallback of the kernel: PointInShape decides wherever the proof does not.
inline bool Decide(ProvenContainment proven, const PointF& point, const Shape& outer) {
    switch (proven) {
        case ProvenContainment::Inside: return true;
        case ProvenContainment::Outside: return false;
        case ProvenContainment::Unproven: break;
    }
    return PointInShape(point, outer);
}

// Every vertex of `inner` by PointInShape itself, where no proof can be set up.
bool AnyVertexByPointInShape(const OutlineTree& inner, const Shape& outer);

}  // namespace shapes
