#pragma once

#include "PointF.h"
#include "Shape.h"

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
bool ShapesIntersect(const Shape& a, const Shape& b);
