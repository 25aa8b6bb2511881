// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/PointF.h"
#include "geometry/Shape.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/SegmentExtents.h"
#include "geometry/internal/WindingSumBound.h"

namespace shapes {

// Whether `point` lies in the shape's stored box, closed: PointInShape's own first test.
bool InStoredBox(const PointF& point, const Shape& shape);

// Whether `box` lies wholly outside the shape's stored box.
bool BoxMissesStoredBox(const Extents& box, const Shape& shape);

// A point outside the box of an outline's vertices has winding number 0 around it
// (Lemma 7: every float vector then has the same strict sign in one coordinate).
inline bool OutsideBox(const PointF& point, const Extents& box) {
    return point.x < box.minX || point.x > box.maxX || point.y < box.minY || point.y > box.maxY;
}

// The one fallback of the kernel: PointInShape decides wherever the proof does not.
bool Decide(ProvenContainment proven, const PointF& point, const Shape& outer);

// Every vertex of `inner` by PointInShape itself, where no proof can be set up.
bool AnyVertexByPointInShape(const OutlineTree& inner, const Shape& outer);

}  // namespace shapes
