#pragma once

#include "geometry/OutlineTree.h"

namespace shapes {

// True when some edge of `a` and some edge of `b` intersect by SegmentsIntersect: the
// same answer as calling it on all na x nb pairs, found by visiting only the pairs whose
// boxes touch or overlap. Both trees must be built (BuildOutlineTree).
bool AnyEdgePairIntersects(const OutlineTree& a, const OutlineTree& b);

// The same answer from every pair in turn, for outlines too small to pay for the trees:
// needs only the vertices of both (CollectOutlineVertices).
bool AnyEdgePairIntersectsByEveryPair(const OutlineTree& a, const OutlineTree& b);

}  // namespace shapes
