// SPDX-License-Identifier: MIT
#include "geometry/ShapesIntersect.h"

#include <algorithm>
#include <cstdint>

#include "geometry/internal/EdgePairSearch.h"
#include "geometry/internal/Mechanisms.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/ShapesIntersectCost.h"
#include "geometry/internal/SmallOutlines.h"
#include "geometry/internal/TunedConstants.h"
#include "geometry/internal/VertexContainment.h"
#include "geometry/internal/VertexVerdict.h"
#include "geometry/internal/WorkMeter.h"

namespace shapes {

// ShapesIntersectDefinition is an "or" of pure tests (an edge pair meets, a vertex of a
// is in b, a vertex of b is in a), so any order of evaluation and any way of finding a
// true term gives its answer, as long as no term is decided differently (Lemma 0 of
// docs/intersection-argument.md). Here:
//  - the count and box tests are the definition's own;
//  - the edge pairs are searched through box hierarchies (Lemmas 1 and 1b say why the
//    skipped pairs are all false), or, where that runs long, by a plane sweep (Lemmas 14
//    and 15);
//  - each vertex test is proven where Lemmas 2 to 12 allow, and decided by PointInShape
//    itself where they do not.
// Small shapes skip the trees (Lemma 13): every edge pair is tried, skipping only pairs
// whose extents lie apart, and every vertex is proven from every edge, runs of edges
// passed whole where their boxes allow. Shapes with a coordinate that is not finite or
// beyond kOutlineTreeCoordinateLimit get the definition (Lemma 0). Past a linear allowance
// of work, the definition itself runs beside the trees and proofs and may end the call
// first (WorkMeter; docs/kernel-cost.md).

namespace {

// Holds storage only: every call rebuilds everything from scratch, so nothing of one
// call's shapes reaches the next; keeping the capacity spares allocations per call.
struct Scratch {
    OutlineTree a;
    OutlineTree b;
    NearEdges near;
    VertexContainment containment;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// The vertex tests of `inner` against `outer`: none where no vertex of inner lies in the
// stored box of outer, PointInShape's own first test then answering false for each; else
// the proofs, which read only the outer outline's proof data, added here.
bool AnyVertexInside(VertexContainment& containment, const OutlineTree& inner,
                     const std::vector<std::uint8_t>& innerNear, const Shape& outer,
                     OutlineTree& outerTree, WorkMeter& meter) {
    if (std::none_of(inner.vertices.begin(), inner.vertices.end(),
                     [&outer](const PointF& v) { return InStoredBox(v, outer); })) {
        return false;
    }
    AddProofData(outerTree);
    return containment.AnyVertexInside(inner, innerNear, outer, outerTree, meter);
}

// The trees, the edge-pair search and the vertex proofs, spending their work on `meter`;
// true also where the meter stopped them.
bool Accelerated(const Shape& a, const Shape& b, Scratch& scratch, DefinitionSteps& definition,
                 WorkMeter& meter) {
    if (SearchEdgePairs(scratch.a, scratch.b, scratch.near, PairSearch::UntilFirstMeeting, meter)) {
        return true;
    }
    // No edge pair meets: the definition would try all of them before its vertex tests.
    definition.SkipPairs();
    return AnyVertexInside(scratch.containment, scratch.a, scratch.near.a, b, scratch.b, meter) ||
           AnyVertexInside(scratch.containment, scratch.b, scratch.near.b, a, scratch.a, meter);
}

}  // namespace

bool ShapesIntersect(const Shape& a, const Shape& b) {
    IntersectCost cost;
    return ShapesIntersectCosted(a, b, cost);
}

bool ShapesIntersectCosted(const Shape& a, const Shape& b, IntersectCost& cost) {
    cost = {};
    const std::int32_t na = UsedVertexCount(a);
    const std::int32_t nb = UsedVertexCount(b);
    if (na < 3) return false;
    if (nb < 3) return false;

    if (b.BoundsMax.x < a.BoundsMin.x) return false;
    if (a.BoundsMax.x < b.BoundsMin.x) return false;
    if (b.BoundsMax.y < a.BoundsMin.y) return false;
    if (a.BoundsMax.y < b.BoundsMin.y) return false;

    Scratch& scratch = ThreadScratch();
    if (kEveryPairPath && std::int64_t{na} * nb <= kEveryPairLimit &&
        std::max(na, nb) <= kEveryEdgeMostVertices) {
        if (!CollectOutlineVertices(a, scratch.a) || !CollectOutlineVertices(b, scratch.b)) {
            return ShapesIntersectDefinition(a, b);
        }
        return AnyEdgePairIntersectsByEveryPair(scratch.a, scratch.b) ||
               AnyVertexInsideByEveryEdge(scratch.a, b, scratch.b) ||
               AnyVertexInsideByEveryEdge(scratch.b, a, scratch.a);
    }
    if (!BuildOutlineBoxes(a, scratch.a) || !BuildOutlineBoxes(b, scratch.b)) {
        return ShapesIntersectDefinition(a, b);
    }
    // The definition keeps pace with the trees and proofs past a linear allowance, and
    // ends the call where it decides first (WorkMeter).
    DefinitionSteps definition(a, b);
    const WorkUnits n = WorkUnits{na} + nb;
    WorkMeter meter(definition, kFreeUnitsPerVertex * n, kStrideUnitsPerVertex * n);
    const bool found = Accelerated(a, b, scratch, definition, meter);
    cost.accelerated = meter.Spent();
    cost.definition = definition.Spent();
    return meter.Verdict(found);
}

}  // namespace shapes
