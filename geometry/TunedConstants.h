// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "geometry/DefinitionSteps.h"

// The kernel's constants chosen by measurement, one line each with the measurement that
// chose it. None of them decides an answer: they only share out work. The weights in work
// units were measured side by side on one machine: the definition's pair loop over star
// polygons and wound loops of 256 to 4,001 vertices (3.2 to 3.6 ns a pair), a point inside
// regular polygons of 1,000 and 4,000 vertices, and the families of the acceleration tests
// at 256 and 4,096 vertices, turned by 0, 0.3 and 0.785 rad.

namespace shapes {

// One pair of the definition's loop (SegmentsIntersect on AbsoluteVertex): 3.2 to 3.6 ns.
inline constexpr WorkUnits kDefinitionPairUnits = 4;

// One PointInShape edge (an arc tangent and two float products): 8.9 ns.
inline constexpr WorkUnits kPointInShapeEdgeUnits = 10;

// One node pair or edge of the trees' search, as their budget counts them: 0.45 to 2.2 ns.
inline constexpr WorkUnits kTreeTickUnits = 1;

// One crossing event of the plane sweep (the status reordered, its neighbours checked):
// 580 ns on a star polygon {1001/499}, 880 ns on {4001/1999}, growing with the status's
// depth; charged as 1.3 us, so that a star of 1,025 to 20,003 vertices with 150 vertices in
// its hole takes 1.5 to 2.0 times the definition's time (2.0 to 2.2 at 1,000 units).
inline constexpr WorkUnits kSweepCrossingUnits = 1500;

// One outer edge the vertex walk examines, with its share of the walk: 1 to 5 ns.
inline constexpr WorkUnits kVertexEdgeUnits = 2;

// The accelerated test's free allowance per vertex, before the definition keeps pace with
// it: long spikes turned by 0.3 rad, the costliest family of the acceleration tests, spend
// up to 140 units a vertex on their edge pairs at 256 to 4,096 vertices (their n log n).
inline constexpr WorkUnits kFreeUnitsPerVertex = 192;

// How far apart, per vertex, the meter lets the definition catch up: a stride of 16 units
// a vertex overshoots the definition's end by at most that much.
inline constexpr WorkUnits kStrideUnitsPerVertex = 16;

// The crossings the sweep may queue per vertex before it gives up: outlines that do not
// cross themselves queue none, and 8 a vertex keep its memory within about 1 KB a vertex.
inline constexpr std::int64_t kCrossingsPerVertex = 8;

}  // namespace shapes
