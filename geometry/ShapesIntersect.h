// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/PointF.h"
#include "geometry/Shape.h"

namespace shapes {

// True when the closed segments pq and rs share at least one point: touching at an end
// or lying along each other counts. Collinear segments are decided by their x and y
// extents alone; a zero-length segment intersects rs when its point lies on rs.
// Cross products are floats; their product is rounded to float before its sign is
// tested, which cannot overflow while every coordinate is below 1e9 in magnitude.
bool SegmentsIntersect(const PointF& p, const PointF& q, const PointF& r, const PointF& s);

// True when shapes a and b intersect: their outlines meet or cross anywhere (touching
// counts), or one lies wholly inside the other (by PointInShape, nonzero winding).
// A shape of fewer than three vertices intersects nothing. Trusts both stored
// bounding boxes, so both must be current (UpdateBounds) for a geometric answer.
// Returns exactly what ShapesIntersectDefinition returns, on every input (the argument
// is docs/intersection-argument.md). Its edge pairs cost O(n log n) in the worst case, n
// the vertices of both, plus the pairs of edges that cross or lie within a hair of each
// other (for outlines at least a pixel across in all); its vertex tests have no proven
// bound, and grow with how many vertices of one outline crowd within about a pixel of
// the other's vertices. Past about 0.2 us a vertex of such work, the definition runs
// beside it and ends the call where it decides first, so that no call takes much more
// than twice the definition's time; its memory is linear in n.
bool ShapesIntersect(const Shape& a, const Shape& b);

// The defining procedure of ShapesIntersect, step by step: the two vertex counts, the
// stored boxes, all na x nb edge pairs by SegmentsIntersect, then every vertex of a by
// PointInShape against b and every vertex of b against a. Quadratic in the vertex
// counts; kept as the reference that ShapesIntersect is tested against.
bool ShapesIntersectDefinition(const Shape& a, const Shape& b);

}  // namespace shapes
