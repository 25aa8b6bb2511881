#include "EdgePairSearch.h"

#include "ShapesIntersect.h"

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

// An edge of a leaf with its extents, formed once per leaf pair.
struct BoxedEdge {
    Edge edge;
    OutlineBox box;
};

bool LeavesMeet(const OutlineTree& a, const OutlineNode& leafA, const OutlineTree& b,
                const OutlineNode& leafB) {
    BoxedEdge edgesB[kOutlineLeafEdges];
    for (std::int32_t j = 0; j < leafB.edgeCount; ++j) {
        const Edge f = EdgeAt(b, leafB.firstEdge + j);
        edgesB[j] = {f, EdgeBox(f)};
    }
    for (std::int32_t i = leafA.firstEdge; i < leafA.firstEdge + leafA.edgeCount; ++i) {
        const Edge e = EdgeAt(a, i);
        const OutlineBox boxE = EdgeBox(e);
        if (!BoxesOverlap(boxE, leafB.box)) {
            continue;
        }
        for (std::int32_t j = 0; j < leafB.edgeCount; ++j) {
            // A pair whose extents lie apart is one SegmentsIntersect refuses first.
            if (!BoxesOverlap(boxE, edgesB[j].box)) {
                continue;
            }
            const Edge& f = edgesB[j].edge;
            if (SegmentsIntersect(e.p, e.q, f.p, f.q)) {
                return true;
            }
        }
    }
    return false;
}

bool NodesMeet(const OutlineTree& a, std::int32_t ia, const OutlineTree& b, std::int32_t ib) {
    const OutlineNode& na = a.nodes[static_cast<std::size_t>(ia)];
    const OutlineNode& nb = b.nodes[static_cast<std::size_t>(ib)];
    if (!BoxesOverlap(na.box, nb.box)) {
        return false;
    }
    const bool leafA = na.secondChild < 0;
    const bool leafB = nb.secondChild < 0;
    if (leafA && leafB) {
        return LeavesMeet(a, na, b, nb);
    }
    // Split the node with more edges, so both sides shrink at a similar pace.
    if (leafB || (!leafA && na.edgeCount >= nb.edgeCount)) {
        return NodesMeet(a, ia + 1, b, ib) || NodesMeet(a, na.secondChild, b, ib);
    }
    return NodesMeet(a, ia, b, ib + 1) || NodesMeet(a, ia, b, nb.secondChild);
}

}  // namespace

bool AnyEdgePairIntersects(const OutlineTree& a, const OutlineTree& b) {
    if (a.nodes.empty() || b.nodes.empty()) {
        return false;
    }
    return NodesMeet(a, 0, b, 0);
}
