#pragma once

#include "OutlineTree.h"
#include "PointF.h"
#include "Shape.h"

// The answer of PointInShape(point, shape), where it can be proven without forming the
// angle sum, or Unproven, where the caller must run PointInShape itself.
enum class ProvenContainment {
    Outside,   // PointInShape returns false
    Inside,    // PointInShape returns true (on the border, or a winding sum above 0.1)
    Unproven,  // the bound below was too wide to tell
};

// Decides PointInShape(point, shape) from the winding number of the outline around the
// point and a bound on how far PointInShape's float angle sum can stray from
// 2 pi x winding. Edges near the point are examined one by one with the very values
// PointInShape computes; a run of edges whose box lies well away from the point is taken
// as a whole. `tree` must be built from `shape`; the stored box is read as PointInShape
// reads it, so a stale box gives PointInShape's answer, not the geometric one.
ProvenContainment ProvePointInShape(const PointF& point, const Shape& shape,
                                    const OutlineTree& tree);
