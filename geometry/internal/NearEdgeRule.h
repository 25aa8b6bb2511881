// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>

#include "geometry/PointF.h"
#include "geometry/internal/DerivedConstants.h"

namespace shapes {

// The near-edge rule (docs/intersection-argument.md, Lemmas 3 and 4): one edge of an
// outline seen from a point, with the very float vectors PointInShape forms. The usual
// edge takes no branch; the few that SignedAngle may misjudge, or that may hit the border
// rule, are looked at with PointInShape's own float cross and dot.

// The cross and dot products of two float vectors, each exact in double up to one
// rounding of the final sum, which keeps its sign.
inline double ExactCross(const PointF& u, const PointF& v) {
    return double{u.x} * double{v.y} - double{u.y} * double{v.x};
}
inline double ExactDot(const PointF& u, const PointF& v) {
    return double{u.x} * double{v.x} + double{u.y} * double{v.y};
}

// False for the edges of Lemma 3; true for every edge that may need more. Written with
// bitwise operators, so that it takes no branch.
inline bool MayNeedMore(double cross, double dot) {
    return static_cast<bool>(static_cast<int>(std::fabs(dot) <= kGuardRoom) |
                             static_cast<int>(std::fabs(cross) < kHalfTurnRatio * std::fabs(dot)));
}

// Lemma 4, for an edge MayNeedMore picks: false on a border hit (float cross == 0 and
// float dot <= 0), which makes PointInShape true at once; otherwise adds to `measured`
// how far SignedAngle's angle lies from the exact one.
bool MeasureSpecialEdge(double cross, double dot, double& measured);

// The rule for the edge from vector u to vector v: false on a border hit, else true,
// with `measured` grown where Lemma 4 applies.
inline bool ExamineEdge(const PointF& u, const PointF& v, double& measured) {
    const double cross = ExactCross(u, v);
    const double dot = ExactDot(u, v);
    if (MayNeedMore(cross, dot)) [[unlikely]] {
        return MeasureSpecialEdge(cross, dot, measured);
    }
    return true;
}

// 1 where the vector u lies on the upper side of the x axis, y >= 0, else 0: the sides
// the winding number counts passes between (Crossing).
inline int UpperSide(const PointF& u) { return static_cast<int>(u.y >= 0.0f); }

// What the edge from u to v adds to the winding number of the vector polygon around the
// origin (Lemma 5): +1 where it passes the +x axis going up, -1 going down, and 0 where u
// and v lie on one side (UpperSide); `cross` is ExactCross(u, v).
inline std::int32_t Crossing(const PointF& u, const PointF& v, double cross) {
    const int fromUp = UpperSide(u);
    const int toUp = UpperSide(v);
    return ((toUp & ~fromUp) & static_cast<int>(cross > 0)) -
           ((fromUp & ~toUp) & static_cast<int>(cross < 0));
}

}  // namespace shapes
