// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "geometry/internal/DefinitionSteps.h"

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

// Sizes and limits of the accelerated test's stages. Each was chosen by timing the stage
// with neighbouring values side by side on the families named; docs/kernel-cost.md has the
// measurements.

// Small outlines: every edge pair and every edge, up to 52 x 52 pairs (spirals, spikes and
// stars at 40 to 64 vertices a side, against the trees) ...
inline constexpr std::int64_t kEveryPairLimit = 2704;
// ... and up to 512 vertices a side, where N = n still proves W = 0 (a triangle against 900
// vertices sent every vertex to PointInShape).
inline constexpr std::int32_t kEveryEdgeMostVertices = 512;
// Edges per leaf of an outline's tree (every family, 4 to 16 at 1,024 and 4,096 vertices).
inline constexpr std::int32_t kOutlineLeafEdges = 8;
// Edges per run of the small outlines' vertex tests (spirals at 30 to 52 vertices a side,
// runs of 4, 6 and 8).
inline constexpr std::int32_t kEdgeRunEdges = 6;
// Vertices per leaf cell of an outline's vertex tree (turned long spikes, 4 to 16).
inline constexpr std::int32_t kVertexLeafCount = 8;

// The trees' search: an edge pair within the margin counts as this many node pairs (a pair
// against a box test, timed on combs and spikes) ...
inline constexpr std::int64_t kCloseCost = 16;
// ... and the trees may try this many per vertex and halving before the sweep takes over
// (about the sweep's own cost, on long spikes turned by 0.3 to 1.2 rad).
inline constexpr std::int64_t kTreeWorkPerPass = 16;
// Below this many vertices in all, the trees search to the end: the sweep's fixed costs
// outweigh theirs (long spikes turned by 0.35 and 1.2 rad, 40 to 96 vertices a side).
inline constexpr std::int64_t kSweepSmallestVertexCount = 192;
// The trees' work is predicted once they have spent a kPredictionShare-th of their budget
// (families searched cheaply spend at most 0.037 budgets at 1,024 and 4,096 vertices) ...
inline constexpr std::int64_t kPredictionShare = 16;
// ... from one run of edges of a in every kSampleStretch, at most kSampledRuns runs (the
// prediction within 0.67 to 1.26 of the work on every family at 32 angles) ...
inline constexpr std::int64_t kSampleStretch = 64;
inline constexpr std::int64_t kSampledRuns = 32;
// ... and the sweep takes over at once past this many budgets predicted (below the sweep's
// own 0.875; every overrun measured was predicted at 0.92 or more).
inline constexpr double kPredictedOverrun = 0.8;
// The trees add their diagonal boxes once they have spent this many units per vertex
// (spirals from 64 vertices on; discs and stars never) ...
inline constexpr std::int64_t kDiagonalWorkPerVertex = 1;
// ... and keep them for the vertex tests where they told apart at least a tenth of the near
// node pairs (spirals a sixth to a quarter, combs at most 9 %).
inline constexpr std::int64_t kDiagonalKeepShare = 10;

// The vertex proofs: up to this many outer edges N is the edge count itself (the bound
// stays below 0.01 there, and the bucket counts would cost more than they save) ...
inline constexpr std::int32_t kEdgesCountedWhole = 128;
// ... one crossing-count bucket per this many edges (every family up to 4,096 vertices:
// 2 to 14 % fewer instructions than one bucket per edge) ...
inline constexpr std::size_t kEdgesPerBucket = 8;
// ... and the diagonal lines' counts are built after this many vertices needed a further
// bound (turned long spikes at 4,096 vertices; 64 and 128 differ by under 1 %).
inline constexpr std::int32_t kFurtherBoundsBeforeDiagonals = 64;
// The most the far pieces of one vertex may be charged in all, of the 0.0999 allowed
// (spirals and spikes: a larger share proves no more vertices, a smaller one fewer).
inline constexpr double kFarBudget = 0.03;
// The runs of outer edges may look at this many edges per inner vertex, after as many
// vertices' worth to start with, before the walk turns to cells of outer vertices (short
// edges look at up to 26 per vertex, long spikes turned at about 200).
inline constexpr std::int64_t kRunEdgesPerVertex = 48;
inline constexpr std::int64_t kRunWarmUpVertices = 32;

}  // namespace shapes
