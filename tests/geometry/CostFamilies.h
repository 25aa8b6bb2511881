// SPDX-License-Identifier: MIT
#pragma once

// Pairs of outlines on which an accelerated intersection test tends to run long: outlines
// that cross themselves many times, near-touching copies, outlines small enough that
// every angle falls under SignedAngle's guard, vertices placed ulp by ulp against the
// other's edges. Each family takes its size and its own shape parameter; the same
// arguments give the same shapes on every run. Both shapes have current bounds.

#include <cstdint>
#include <string_view>
#include <utility>

#include "geometry/Shape.h"

namespace shapes {

enum class CostFamily {
    StarHole,       // a star polygon {n/k} with k = (n - 1) / 2 - 1, and 150 vertices in its
                    // hole: n^2 / 2 crossings of the star with itself; they intersect
    StarCorner,     // the same star, and 150 vertices in a corner of its box, outside its
                    // circle: apart, the boxes overlapping
    CancelledStars, // the same star and a copy turned by half a step, traced backwards in
                    // one outline: winding number 0 in the hole, where 150 vertices lie,
                    // apart
    NearDiameters,  // the same star, and an outline outside its circle whose vertices lie
                    // on the circle between the star's: apart by a hair
    NearCopies,     // an outline and a copy moved and scaled by about 1e-6, some of the
                    // copy's vertices put on the first's edges; with odd k, a copy shrunk
                    // by a few ulps inside it
    TinyOutlines,   // two random outlines within a box of width plus height 0.03 to 1,
                    // side by side, or with odd k one inside the other
    WoundLoops,     // loops wound `k` times about a point, one inside the other's winding
    GuardWalk,      // vertices walked ulp by ulp onto the other's edges, until SignedAngle's
                    // guard or a zero cross product takes them
};

inline constexpr CostFamily kCostFamilies[] = {
    CostFamily::StarHole,     CostFamily::StarCorner, CostFamily::CancelledStars,
    CostFamily::NearDiameters, CostFamily::NearCopies, CostFamily::TinyOutlines,
    CostFamily::WoundLoops,   CostFamily::GuardWalk};

std::string_view CostFamilyName(CostFamily family);

// The pair of `family` with about n vertices in the larger shape (n >= 16), drawn with
// `seed`. `k` is the family's own parameter where it has one (the star's step for
// StarHole, StarCorner, CancelledStars and NearDiameters, 0 for (n - 1) / 2 - 1; the windings of
// WoundLoops; odd for the nested NearCopies and TinyOutlines), else unused.
std::pair<Shape, Shape> MakeCostPair(CostFamily family, std::int32_t n, std::int32_t k,
                                     std::uint32_t seed);

}  // namespace shapes
