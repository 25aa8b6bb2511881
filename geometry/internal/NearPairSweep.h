// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/PointF.h"
#include "geometry/internal/WorkMeter.h"

namespace shapes {

// Receives the pairs NearPairSweep finds: edge i of the first outline (from vertex i to
// i + 1) and edge j of the second. Returning true stops the sweep.
class EdgePairVisitor {
public:
    virtual bool Visit(std::int32_t i, std::int32_t j) = 0;

protected:
    ~EdgePairVisitor() = default;
};

// Hands to `visitor` every pair of an edge of the closed outline through `a` and an edge
// of the closed outline through `b` whose exact distance is at most `reach`, some pairs
// more than once and some a little farther apart (docs/intersection-argument.md,
// Lemma 15). Returns true as soon as a visit does. Both outlines need at least one vertex,
// every coordinate finite, and `reach` must be finite and at least 0; the search widens it
// by the error of its snapping grid (2^22 steps across the box around both).
//
// Costs O((n + k) log n) time and O(n + k) memory for n vertices in all, k being the
// number of pairs of edges of either outline that cross or come within a few `reach`
// (plus a few grid steps) of each other: two plane sweeps with exact integer
// predicates, and one sort of the vertices into cells.
// Spends its events on `meter` and returns true where the meter stops it. With a metered
// `meter`, the crossings it queues are capped at kCrossingsPerVertex per vertex, so that
// its memory stays linear: past the cap it gives up (WorkMeter::GiveUp), returning true.
bool SweepNearPairs(const std::vector<PointF>& a, const std::vector<PointF>& b, double reach,
                    EdgePairVisitor& visitor, WorkMeter& meter);

// The same with a meter that never stops the sweep, and no cap on its crossings.
inline bool SweepNearPairs(const std::vector<PointF>& a, const std::vector<PointF>& b, double reach,
                           EdgePairVisitor& visitor) {
    WorkMeter unmetered;
    return SweepNearPairs(a, b, reach, visitor, unmetered);
}

}  // namespace shapes
