// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/WorkMeter.h"

namespace shapes {

// Per edge of each outline, 1 where the edge may come within the rounding distance of
// the other outline (docs/intersection-argument.md, Lemma 7), 0 where it certainly does
// not. An edge's neighbouring vertices are proven only where both of its edges are 0.
struct NearEdges {
    std::vector<std::uint8_t> a;
    std::vector<std::uint8_t> b;
    bool swept = false;      // found by the sweep, the trees having run past their budget
    bool predicted = false;  // swept, the trees having been predicted to run past it
};

// The rounding distance of Lemma 6 for points of one outline seen from the other:
// 2^-22 times the width plus the height of the box around both outlines, plus 2^-140.
double RoundingDistance(const OutlineTree& a, const OutlineTree& b);

// The same from any bound `span` on |x| + |y| of the exact vectors b_k - P in question.
inline double RoundingDistanceOf(double span) {
    return kRoundingDistanceShare * span + kSubnormalFloor;
}

enum class PairSearch {
    UntilFirstMeeting,  // stop at the first intersecting pair; the marks are then partial
    Complete,           // visit every near pair, so that the marks are complete
};

// Whether the plane sweep takes over from the trees: their budget and the prediction of
// Lemma 15, where the joint width plus height is at least the 1 that Lemma 14 needs.
enum class PairSweep {
    WhenTreesRunLong,  // once the trees have tried kTreeWorkPerPass n log2 n pairs, or a
                       // 16th of that where a sample of edges predicts more than 0.8 of it;
                       // never below 192 vertices in all
    Always,            // at once, where the outlines are large enough for it
    Never,
};

// True when some edge of `a` and some edge of `b` intersect by SegmentsIntersect: the
// answer of calling it on all na x nb pairs, found by visiting only the pairs whose boxes
// touch or overlap (Lemma 1) and, where the trees have diagonal boxes, whose diagonal
// boxes lie near (Lemma 1b), or, where that runs long, the pairs a plane sweep finds near
// each other (Lemmas 14 and 15). Also sets `near` (resized and cleared here): each
// visited pair whose boxes lie within twice the rounding distance is certified apart or
// marks both edges. Both trees must be built (BuildOutlineTree).
// The search uses diagonal boxes the trees already have (BuildDiagonalBoxes), and adds
// them to both once the trees have spent a unit of work per vertex; it keeps them for the
// vertex tests only where they told enough node pairs apart.
// Spends its node pairs and edge pairs on `meter`; where the meter stops it (the
// definition beside it has decided), returns true with the marks partial, and the call
// takes the meter's verdict.
bool SearchEdgePairs(OutlineTree& a, OutlineTree& b, NearEdges& near, PairSearch mode,
                     WorkMeter& meter, PairSweep sweep = PairSweep::WhenTreesRunLong);

// The same with a meter that never stops the search.
inline bool SearchEdgePairs(OutlineTree& a, OutlineTree& b, NearEdges& near, PairSearch mode,
                            PairSweep sweep = PairSweep::WhenTreesRunLong) {
    WorkMeter unmetered;
    return SearchEdgePairs(a, b, near, mode, unmetered, sweep);
}

}  // namespace shapes
