// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/PointF.h"
#include "geometry/Shape.h"

namespace shapes {

// The angle in radians of the direction (b, a): a plays the sine, b the cosine. The
// result lies in (-3.1415926535, 3.1415926535]; pi and 2 pi are taken as 3.1415926535
// and 6.283185307, so results differ from a full-precision atan2 by about 9e-11 where
// b < -0.001. When |b| <= 0.001 no division is made: the result is +-pi/2 by the sign
// of a alone, or 0 when a is 0. Computed in double; nothing is rounded to float.
double SignedAngle(double a, double b);

// SignedAngle's guard: where |b| is at most this, it takes the direction as straight up or
// down. The double nearest 0.001 lies 2.1e-20 above it, and no float lies between the two,
// so for a float b the guard is |b| <= 0.001 itself.
inline constexpr double kSignedAngleGuard = 0.001;

// True when `point` lies inside `shape` or on its border (closed test: a point on an
// edge or a vertex is inside). Inside means a nonzero winding number, found as a float
// sum of the signed angles the edges subtend at the point: |sum| > 0.1 is inside.
// So concave and self-intersecting outlines work, in either vertex order.
//
// Trusts the stored BoundsMin/BoundsMax as a first rejection; with a stale box the
// answer describes the box, not the outline. A shape of fewer than three vertices
// contains no point. Coordinates below 1e18 in magnitude cannot overflow; beyond that
// the float arithmetic still gives a definite answer, though not a geometric one.
bool PointInShape(const PointF& point, const Shape& shape);

}  // namespace shapes
