// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

#include "geometry/PointF.h"
#include "geometry/SegmentExtents.h"

namespace shapes {

// Where an edge may not be plain (docs/intersection-argument.md, Notation and Lemma 2).
// Seen from a point P outside the disc about the edge's midpoint M of radius
// sqrt(L^2 / 4 + kReachGuard) x kReachStretch, L the edge's length, the exact dot product
// of PointInShape's float vectors exceeds 0.0011: SignedAngle takes its direct branch,
// the arc tangent of a positive cosine, and no border hit can happen there.

// The guard's 0.001 with room for the float rounding of the dot product (Lemma 2).
inline constexpr double kReachGuard = 0.0011;
// sqrt(kReachGuard) = 0.033166..., rounded up.
inline constexpr double kReachGuardRoot = 0.0332;
// Covers the rounding of the two vectors, (1 + kappa) / (1 - kappa) < 1 + 2^-21 on the
// square of the radius, and the double rounding of L^2 (Lemma 2).
inline constexpr double kReachStretch = 1 + 0x1p-20;
// Covers the double arithmetic of the overhang and of the box's sides and the rounding of
// the sides to the nearest float, each within 2^-24 of the largest magnitude in play
// (Lemma 2b).
inline constexpr double kReachCoordinateSlack = 0x1p-22;
// sqrt(2) - 1, rounded up: the Euclidean length is at most the larger side plus this
// times the smaller one.
inline constexpr double kLengthFromSides = 0.41422;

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

// Lemma 2b: the radius is widened by this relative amount and by kDiscCentreSlack of the
// centre's magnitude, for the double rounding of the centre and of the test below; the
// square of the widened radius is bounded with (a + b)^2 <= a^2 (1 + t) + b^2 (1 + 1 / t),
// t = kDiscSquareSplit, which spares a square root.
inline constexpr double kDiscRadiusSlack = 0x1p-40;
inline constexpr double kDiscCentreSlack = 0x1p-48;
inline constexpr double kDiscSquareSplit = 0x1p-20;

// Lemma 2c: deep inside the disc, within sqrt((L^2 / 4 - kDeepGuard) x kDeepShrink) of
// M, the exact dot product of the float vectors lies below -kGuardRoom, and a point
// farther than the rounding distance from the outline sees the edge as plain too.
inline constexpr double kDeepGuard = 2 * kReachGuard;
inline constexpr double kDeepShrink = 1 - 0x1p-19;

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

// Lemma 2b: R = sqrt(L^2 / 4 + kReachGuard) x kReachStretch, widened to R (1 +
// kDiscRadiusSlack) + s, s = kDiscCentreSlack (|x| + |y|).
inline PlainEdgeDisc PlainEdgeDiscOf(const PointF& p, const PointF& q) {
    const double dx = double{q.x} - double{p.x};
    const double dy = double{q.y} - double{p.y};
    const double x = (double{p.x} + double{q.x}) / 2;
    const double y = (double{p.y} + double{q.y}) / 2;
    const double plain2 =
        (0.25 * (dx * dx + dy * dy) + kReachGuard) * (kReachStretch * kReachStretch);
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
    const double x = std::fabs(double{box.minX}) > std::fabs(double{box.maxX})
                         ? std::fabs(double{box.minX})
                         : std::fabs(double{box.maxX});
    const double y = std::fabs(double{box.minY}) > std::fabs(double{box.maxY})
                         ? std::fabs(double{box.minY})
                         : std::fabs(double{box.maxY});
    const double largest = (x > y ? x : y) + overhang;
    const double widen = overhang + kReachCoordinateSlack * largest;
    return {static_cast<float>(box.minX - widen), static_cast<float>(box.minY - widen),
            static_cast<float>(box.maxX + widen), static_cast<float>(box.maxY + widen)};
}

}  // namespace shapes
