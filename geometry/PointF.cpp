// SPDX-License-Identifier: MIT
#include "geometry/PointF.h"

#include <cmath>
#include <limits>

namespace shapes {

// Coordinates past the range the editor keeps shapes in still get defined results: every
// operation here is IEEE 754 arithmetic, where a double past the float range rounds to
// the largest float or an infinity of its sign, infinities and NaNs propagate, and every
// comparison with a NaN is false. So every kernel routine answers every input, the same
// way on every run. The kernel converts a floating value to an integer in a few places
// only (CrossingBound's buckets, VertexTree's steps, the sweep's snapping and window,
// LargestProvingCrossingBound), each after clamping or bounding it to the integer's range,
// which needs the value to be a number: a clamp passes a NaN on.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

float PointDistance(const PointF& a, const PointF& b) {
    const double dx = double{a.x} - double{b.x};
    const double dy = double{a.y} - double{b.y};
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace shapes
