// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

#include "geometry/PointF.h"
#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/SegmentExtents.h"

namespace shapes {

// Where an edge may not be plain (docs/intersection-argument.md, Notation and Lemma 2).
// Seen from a point P outside the disc about the edge's midpoint M of radius
// sqrt(L^2 / 4 + kGuardRoom) x kReachStretch, L the edge's length, the exact dot product
// of PointInShape's float vectors exceeds kGuardRoom: SignedAngle takes its direct branch,
// the arc tangent of a positive cosine, and no border hit can happen there.

// How far the disc above for the edge from p to q reaches beyond the edge's own extents,
// on any side: its radius less half the edge's shorter side. The radius is bounded without
// a square root: sqrt(L^2 / 4 + g) <= L / 2 + sqrt(g), and L is at most the larger side
// plus kLengthFromSides times the smaller.
inline double PlainEdgeOverhang(const PointF& p, const PointF& q) {
    const double dx = std::fabs(double{q.x} - double{p.x});
    const double dy = std::fabs(double{q.y} - double{p.y});
    const double longer = dx > dy ? dx : dy;
    const double shorter = dx > dy ? dy : dx;
    return (0.5 * (longer + kLengthFromSides * shorter) + kReachGuardRoot) * kReachStretch -
           0.5 * shorter;
}

// The disc above for the edge from p to q, widened for a test in double: a point P is in
// it when (P.x - x)^2 + (P.y - y)^2 <= radius2, both sides computed in double (Lemma 2b).
// And the deep disc of Lemma 2c, shrunk for the same test: P is deep inside where the
// left side is below inner2 (0 where the edge is too short to have a deep disc).
struct PlainEdgeDisc {
    double x = 0;
    double y = 0;
    double radius2 = 0;
    double inner2 = 0;
};

// Lemma 2b: R = sqrt(L^2 / 4 + kGuardRoom) x kReachStretch, widened to R (1 +
// kDiscRadiusSlack) + s, s = kDiscCentreSlack (|x| + |y|).
inline PlainEdgeDisc PlainEdgeDiscOf(const PointF& p, const PointF& q) {
    const double dx = double{q.x} - double{p.x};
    const double dy = double{q.y} - double{p.y};
    const double x = (double{p.x} + double{q.x}) / 2;
    const double y = (double{p.y} + double{q.y}) / 2;
    const double plain2 =
        (0.25 * (dx * dx + dy * dy) + kGuardRoom) * (kReachStretch * kReachStretch);
    const double slack = kDiscCentreSlack * (std::fabs(x) + std::fabs(y));
    const double widened = (1 + kDiscRadiusSlack) * (1 + kDiscRadiusSlack);
    // Lemma 2c: (R - s)^2 >= R^2 (1 - t) - s^2 / t, with R shrunk by kDiscRadiusSlack.
    const double deep2 = (0.25 * (dx * dx + dy * dy) - kDeepGuard) * kDeepShrink;
    const double shrunk = (1 - kDiscRadiusSlack) * (1 - kDiscRadiusSlack);
    const double inner2 =
        deep2 * shrunk * (1 - kDiscSquareSplit) - slack * slack / kDiscSquareSplit;
    return {x, y,
            plain2 * widened * (1 + kDiscSquareSplit) + slack * slack * (1 + 1 / kDiscSquareSplit),
            inner2 > 0 ? inner2 : 0};
}

// A box holding the discs of a run of edges whose extents lie in `box`, the largest
// overhang being `overhang`: the box widened on every side by it and by
// kReachCoordinateSlack of the largest magnitude, so that rounding each side to the
// nearest float keeps the discs inside.
inline Extents PlainEdgeReach(const Extents& box, double overhang) {
    const Magnitudes magnitudes = LargestMagnitudes(box);
    const double largest = (magnitudes.x > magnitudes.y ? magnitudes.x : magnitudes.y) + overhang;
    const double widen = overhang + kReachCoordinateSlack * largest;
    return {static_cast<float>(box.minX - widen), static_cast<float>(box.minY - widen),
            static_cast<float>(box.maxX + widen), static_cast<float>(box.maxY + widen)};
}

}  // namespace shapes
