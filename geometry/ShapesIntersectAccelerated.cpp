#include <cstdint>

#include "geometry/EdgePairSearch.h"
#include "geometry/OutlineTree.h"
#include "geometry/ProvenPointInShape.h"
#include "geometry/ShapesIntersect.h"

namespace shapes {

// ShapesIntersectDefinition is an "or" of pure tests (an edge pair meets, a vertex of a
// is in b, a vertex of b is in a), so any order of evaluation and any way of finding a
// true term gives its answer, as long as no term is decided differently. Here:
//  - the count and box tests are the definition's own;
//  - the edge pairs are searched through box hierarchies (EdgePairSearch.cpp says why
//    the skipped pairs are all false);
//  - each vertex test is decided by ContainmentProver where it proves PointInShape's
//    answer, and by PointInShape itself where it does not. The prover walks both
//    trees together, so that a run of the other outline far from a node of vertices is
//    examined once for all of them (ProvenPointInShape.cpp says why that bound holds
//    for each vertex alone).
// Small shapes skip the trees: every edge pair is tried, skipping only pairs whose
// extents lie apart, and every vertex is proven from every edge alone.
// Shapes with a coordinate that is not finite or very large get the definition.

namespace {

// Up to this many edge pairs (32 x 32), trying every pair and every edge costs less than
// building and walking the trees.
constexpr std::int64_t kEveryPairLimit = 1024;

// Holds storage only: every call rebuilds both trees from scratch, so nothing of one
// call's shapes reaches the next; keeping the capacity spares an allocation per call.
struct Scratch {
    OutlineTree a;
    OutlineTree b;
    ContainmentProver prover;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

}  // namespace

bool ShapesIntersect(const Shape& a, const Shape& b) {
    if (UsedVertexCount(a) < 3) return false;
    if (UsedVertexCount(b) < 3) return false;

    if (b.BoundsMax.x < a.BoundsMin.x) return false;
    if (a.BoundsMax.x < b.BoundsMin.x) return false;
    if (b.BoundsMax.y < a.BoundsMin.y) return false;
    if (a.BoundsMax.y < b.BoundsMin.y) return false;

    Scratch& scratch = ThreadScratch();
    if (std::int64_t{UsedVertexCount(a)} * UsedVertexCount(b) <= kEveryPairLimit) {
        if (!CollectOutlineVertices(a, scratch.a) || !CollectOutlineVertices(b, scratch.b)) {
            return ShapesIntersectDefinition(a, b);
        }
        return AnyEdgePairIntersectsByEveryPair(scratch.a, scratch.b) ||
               AnyVertexInsideByEveryEdge(scratch.a, b, scratch.b) ||
               AnyVertexInsideByEveryEdge(scratch.b, a, scratch.a);
    }
    if (!BuildOutlineTree(a, scratch.a) || !BuildOutlineTree(b, scratch.b)) {
        return ShapesIntersectDefinition(a, b);
    }
    if (AnyEdgePairIntersects(scratch.a, scratch.b)) {
        return true;
    }
    return scratch.prover.AnyVertexInside(scratch.a, b, scratch.b) ||
           scratch.prover.AnyVertexInside(scratch.b, a, scratch.a);
}

}  // namespace shapes
