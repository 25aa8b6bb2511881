// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "geometry/PointF.h"
#include "geometry/internal/SegmentExtents.h"

namespace shapes {

// The gap between two boxes in the max norm, or a negative number where they overlap.
double Gap(const Extents& n, const Extents& g);

// Lemma 12: charges `count` outer vertices whose box lies `gap` (max norm) from a group
// to `farError`, where the lemma holds and the charge keeps it within kFarBudget; false,
// with `farError` unchanged, where it does not.
bool ChargedFar(double gap, std::int32_t count, double roundingDistance, double& farError);

// Lemma 13: whether the edges of a run whose end points lie in `box` may be charged as
// far from `point` (Lemma 12), at most kFarBudget / n each, n the outer edges, with
// `farReach2` = n kFarGuardError / kFarBudget.
bool FarFromRun(const PointF& point, const Extents& box, double farReach2);

}  // namespace shapes
