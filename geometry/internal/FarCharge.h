// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>

#include "geometry/PointF.h"
#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/DiagonalExtents.h"
#include "geometry/internal/EdgePairSearch.h"
#include "geometry/internal/Mechanisms.h"
#include "geometry/internal/SegmentExtents.h"
#include "geometry/internal/TunedConstants.h"

namespace shapes {

// The gap between two boxes in the max norm, or a negative number where they overlap.
inline double Gap(const Extents& n, const Extents& g) {
    return std::max(std::max(double{n.minX} - double{g.maxX}, double{g.minX} - double{n.maxX}),
                    std::max(double{n.minY} - double{g.maxY}, double{g.minY} - double{n.maxY}));
}

// Lemma 12: charges `count` outer vertices whose box lies `gap` (max norm) from a group
// to `farError`, where the lemma holds and the charge keeps it within kFarBudget; false,
// with `farError` unchanged, where it does not.
inline bool ChargedFar(double gap, std::int32_t count, double roundingDistance, double& farError) {
    if (!kFarCharges) return false;
    const double rho = gap - roundingDistance;
    if (!(rho * rho >= kFarFloor && rho > roundingDistance)) return false;
    const double charge = count * (kFarGuardError / (rho * rho));
    if (farError + charge > kFarBudget) return false;
    farError += charge;
    return true;
}

// Lemma 13: whether the edges of a run whose end points lie in `box` may be charged as
// far from `point` (Lemma 12), at most kFarBudget / n each, n the outer edges: the point
// lies at least rho from the box, rho above the rounding distance of the vectors to the
// box and rho^2 at least `farReach2` = n kFarGuardError / kFarBudget. So every edge
// charged, all n at the most, adds kFarBudget at most.
inline bool FarFromRun(const PointF& point, const Extents& box, double farReach2) {
    if (!kFarCharges) return false;
    const Extents at{point.x, point.y, point.x, point.y};
    const double gap = Gap(box, at);
    if (!(gap > 0 && gap * gap >= farReach2)) return false;  // rho is below the gap
    // |x| + |y| of every vector from the point to a vertex in the box is at most this.
    const double span = LargestMagnitudeSum(at) + LargestMagnitudeSum(box);
    const double roundingDistance = RoundingDistanceOf(span);
    const double rho = gap - roundingDistance;
    return rho > roundingDistance && rho * rho >= farReach2;
}

}  // namespace shapes
