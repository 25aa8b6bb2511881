#include "geometry/EdgePairSearch.h"

#include <vector>

#include "geometry/ShapesIntersect.h"

namespace shapes {

// Why skipping pairs cannot change the answer: SegmentsIntersect first compares the
// extents of its two segments and returns false when they lie strictly apart on an
// axis. A node's box contains the extents of all of its edges, so when two boxes lie
// strictly apart, every pair of edges under them would be refused by that first test.
// The pairs that remain are handed to SegmentsIntersect itself, and since "some pair
// intersects" does not depend on the order in which pairs are tried, the result is the
// one the full double loop gives.

namespace {

struct Edge {
    PointF p;
    PointF q;
};

Edge EdgeAt(const OutlineTree& tree, std::int32_t k) {
    const auto n = static_cast<std::int32_t>(tree.vertices.size());
    return {tree.vertices[static_cast<std::size_t>(k)],
            tree.vertices[static_cast<std::size_t>(k + 1 == n ? 0 : k + 1)]};
}

// The extents of SegmentsIntersect's first test: the same choices of the smaller and
// the larger end, so that BoxesOverlap on two of them repeats that test exactly.
OutlineBox EdgeBox(const Edge& e) {
    return {e.p.x < e.q.x ? e.p.x : e.q.x, e.p.y < e.q.y ? e.p.y : e.q.y,
            e.p.x > e.q.x ? e.p.x : e.q.x, e.p.y > e.q.y ? e.p.y : e.q.y};
}

// The extents of every edge of one outline, one array per side, so that one edge's
// test against all of them runs four edges wide. Kept from call to call.
struct EdgeExtents {
    std::vector<float> minX;
    std::vector<float> minY;
    std::vector<float> maxX;
    std::vector<float> maxY;
};

EdgeExtents& ThreadExtents() {
    thread_local EdgeExtents extents;
    return extents;
}

void CollectExtents(const OutlineTree& tree, EdgeExtents& extents) {
    const std::size_t n = tree.vertices.size();
    for (std::vector<float>* side : {&extents.minX, &extents.minY, &extents.maxX, &extents.maxY})
        side->resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const OutlineBox box = EdgeBox(EdgeAt(tree, static_cast<std::int32_t>(k)));
        extents.minX[k] = box.minX;
        extents.minY[k] = box.minY;
        extents.maxX[k] = box.maxX;
        extents.maxY[k] = box.maxY;
    }
}

// How many of the n extents touch or overlap `box` (BoxesOverlap, counted without
// branches).
std::int32_t CountOverlaps(const OutlineBox& box, std::size_t n, const float* __restrict minX,
                           const float* __restrict minY, const float* __restrict maxX,
                           const float* __restrict maxY) {
    std::int32_t count = 0;
    for (std::size_t k = 0; k < n; ++k) {
        count += static_cast<std::int32_t>(!(maxX[k] < box.minX) & !(box.maxX < minX[k]) &
                                           !(maxY[k] < box.minY) & !(box.maxY < minY[k]));
    }
    return count;
}

// Whether edge e meets one of the edges first .. first + count - 1 of outline b: tried
// against all of their extents at once, and only the pairs whose extents touch go on to
// SegmentsIntersect, which would refuse the others first.
bool EdgeMeetsRun(const Edge& e, const OutlineBox& boxE, const OutlineTree& b,
                  const EdgeExtents& extentsB, std::size_t first, std::size_t count) {
    const float* minX = extentsB.minX.data() + first;
    const float* minY = extentsB.minY.data() + first;
    const float* maxX = extentsB.maxX.data() + first;
    const float* maxY = extentsB.maxY.data() + first;
    if (CountOverlaps(boxE, count, minX, minY, maxX, maxY) == 0) {
        return false;
    }
    for (std::size_t j = 0; j < count; ++j) {
        if (!BoxesOverlap(boxE, {minX[j], minY[j], maxX[j], maxY[j]})) continue;
        const Edge f = EdgeAt(b, static_cast<std::int32_t>(first + j));
        if (SegmentsIntersect(e.p, e.q, f.p, f.q)) {
            return true;
        }
    }
    return false;
}

bool LeavesMeet(const OutlineTree& a, const OutlineNode& leafA, const OutlineTree& b,
                const OutlineNode& leafB, const EdgeExtents& extentsB) {
    for (std::int32_t i = leafA.firstEdge; i < leafA.firstEdge + leafA.edgeCount; ++i) {
        const Edge e = EdgeAt(a, i);
        const OutlineBox boxE = EdgeBox(e);
        if (BoxesOverlap(boxE, leafB.box) &&
            EdgeMeetsRun(e, boxE, b, extentsB, static_cast<std::size_t>(leafB.firstEdge),
                         static_cast<std::size_t>(leafB.edgeCount))) {
            return true;
        }
    }
    return false;
}

bool NodesMeet(const OutlineTree& a, std::int32_t ia, const OutlineTree& b, std::int32_t ib,
               const EdgeExtents& extentsB) {
    const OutlineNode& na = a.nodes[static_cast<std::size_t>(ia)];
    const OutlineNode& nb = b.nodes[static_cast<std::size_t>(ib)];
    if (!BoxesOverlap(na.box, nb.box)) {
        return false;
    }
    const bool leafA = na.secondChild < 0;
    const bool leafB = nb.secondChild < 0;
    if (leafA && leafB) {
        return LeavesMeet(a, na, b, nb, extentsB);
    }
    // Split the node with more edges, so both sides shrink at a similar pace.
    if (leafB || (!leafA && na.edgeCount >= nb.edgeCount)) {
        return NodesMeet(a, ia + 1, b, ib, extentsB) ||
               NodesMeet(a, na.secondChild, b, ib, extentsB);
    }
    return NodesMeet(a, ia, b, ib + 1, extentsB) || NodesMeet(a, ia, b, nb.secondChild, extentsB);
}

}  // namespace

bool AnyEdgePairIntersects(const OutlineTree& a, const OutlineTree& b) {
    if (a.nodes.empty() || b.nodes.empty()) {
        return false;
    }
    EdgeExtents& extents = ThreadExtents();
    CollectExtents(b, extents);
    return NodesMeet(a, 0, b, 0, extents);
}

bool AnyEdgePairIntersectsByEveryPair(const OutlineTree& a, const OutlineTree& b) {
    EdgeExtents& extents = ThreadExtents();
    CollectExtents(b, extents);
    const auto na = static_cast<std::int32_t>(a.vertices.size());
    for (std::int32_t i = 0; i < na; ++i) {
        const Edge e = EdgeAt(a, i);
        if (EdgeMeetsRun(e, EdgeBox(e), b, extents, 0, b.vertices.size())) {
            return true;
        }
    }
    return false;
}

}  // namespace shapes
