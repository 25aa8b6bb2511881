// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/Shape.h"
#include "geometry/internal/OutlineTree.h"

namespace shapes {

// Outlines too small to pay for the trees (Lemma 13): the edge-pair and vertex tests of
// ShapesIntersectDefinition from every pair and every edge, skipping only what boxes rule
// out. Both need only the outlines' vertices (CollectOutlineVertices).

// Whether some edge of `a` and some edge of `b` intersect by SegmentsIntersect, trying
// every pair whose extents meet (Lemma 1). Sets no marks.
bool AnyEdgePairIntersectsByEveryPair(const OutlineTree& a, const OutlineTree& b);

// Whether some vertex of `inner` lies in `outer` by PointInShape: every edge of `outer`
// examined for every vertex, or passed with a
// run of edges whose reach misses it or that lies far enough from it to be charged
// instead (Lemma 12), the winding number counted on the way: for outlines too small to
// pay for the trees (Lemma 13). Needs only the vertices of both (CollectOutlineVertices),
// `outerVertices` those of `outer`; fills its runs (CollectEdgeRuns) when a vertex first
// needs them.
bool AnyVertexInsideByEveryEdge(const OutlineTree& inner, const Shape& outer,
                                OutlineTree& outerVertices);

}  // namespace shapes
