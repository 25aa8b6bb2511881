// SPDX-License-Identifier: MIT
#include "geometry/VertexContainment.h"

#include <algorithm>

#include "geometry/EdgePairSearch.h"
#include "geometry/NearEdgeRule.h"
#include "geometry/PointInShape.h"
#include "geometry/WindingSumBound.h"

namespace shapes {

namespace {

// Up to this many outer edges, N of Lemma 8 is taken as the edge count itself: the
// accumulation bound then stays below 0.01 (n 2^-24 pi (2n + 3) at n = 128), and the
// bucket counts would cost more than they save.
constexpr std::int32_t kEdgesCountedWhole = 128;

// Lemma 12: a run of edges at least rho from every point of a group, with rho^2 at
// least kFarFloor and rho above the rounding distance, adds at most
// kFarGuardError / rho^2 per edge beyond kRoundingPerEdge: sqrt(2) x 0.0011, rounded up.
constexpr double kFarFloor = 0.0016;
constexpr double kFarGuardError = 0.0015557;
// The most the far runs of one vertex may be charged in all; a run that would pass it
// is refined, or has its edges examined, instead.
constexpr double kFarBudget = 0.03;

// The gap between two boxes in the max norm, or a negative number where they overlap.
double Gap(const Extents& n, const Extents& g) {
    return std::max(std::max(double{n.minX} - double{g.maxX}, double{g.minX} - double{n.maxX}),
                    std::max(double{n.minY} - double{g.maxY}, double{g.minY} - double{n.maxY}));
}

bool InStoredBox(const PointF& point, const Shape& shape) {
    if (point.x < shape.BoundsMin.x) return false;
    if (point.y < shape.BoundsMin.y) return false;
    if (point.x > shape.BoundsMax.x) return false;
    if (point.y > shape.BoundsMax.y) return false;
    return true;
}

bool BoxMissesStoredBox(const Extents& box, const Shape& shape) {
    return box.maxX < shape.BoundsMin.x || box.maxY < shape.BoundsMin.y ||
           box.minX > shape.BoundsMax.x || box.minY > shape.BoundsMax.y;
}

// The one fallback of the kernel: PointInShape decides wherever the proof does not.
bool Decide(ProvenContainment proven, const PointF& point, const Shape& outer) {
    switch (proven) {
        case ProvenContainment::Inside: return true;
        case ProvenContainment::Outside: return false;
        case ProvenContainment::Unproven: break;
    }
    return PointInShape(point, outer);
}

// Every vertex of `inner` by PointInShape itself, where no proof can be set up.
bool AnyVertexByPointInShape(const OutlineTree& inner, const Shape& outer) {
    return std::any_of(inner.vertices.begin(), inner.vertices.end(), [&outer](const PointF& v) {
        return Decide(ProvenContainment::Unproven, v, outer);
    });
}

// The winding number of the float vector polygon of `point` (Lemma 5), from every edge.
std::int32_t WindingByCrossings(const PointF& point, const std::vector<PointF>& vertices) {
    const std::size_t n = vertices.size();
    std::int32_t winding = 0;
    PointF from = Difference(vertices[0], point);
    for (std::size_t k = 0; k < n; ++k) {
        const PointF to = Difference(vertices[k + 1 == n ? 0 : k + 1], point);
        winding += Crossing(from, to, ExactCross(from, to));
        from = to;
    }
    return winding;
}

// A point outside the box of an outline's vertices has winding number 0 around it.
bool OutsideBox(const PointF& point, const Extents& box) {
    return point.x < box.minX || point.x > box.maxX || point.y < box.minY || point.y > box.maxY;
}

// Lemma 8 with a half-line: the edges whose extents meet the half-line from `point` in
// one of the four axis directions, counted through the tree; `meets` tells whether a
// box may meet it.
template <typename Meets>
std::int32_t EdgesMeeting(const OutlineTree& tree, std::int32_t node, const Meets& meets) {
    const OutlineNode& n = tree.nodes[static_cast<std::size_t>(node)];
    if (!meets(n.box)) return 0;
    if (n.secondChild >= 0) {
        return EdgesMeeting(tree, node + 1, meets) + EdgesMeeting(tree, n.secondChild, meets);
    }
    std::int32_t count = 0;
    for (std::int32_t k = n.firstEdge; k < n.firstEdge + n.edgeCount; ++k) {
        count += static_cast<std::int32_t>(
            meets(SegmentExtents(tree.vertices[static_cast<std::size_t>(k)], EdgeEnd(tree, k))));
    }
    return count;
}

}  // namespace

std::int32_t VertexContainment::HalfLineBound(const PointF& p, std::int32_t enough) const {
    const OutlineTree& tree = *outerTree_;
    const Extents& box = tree.nodes[0].box;
    const auto acrossY = [&p](const Extents& e) { return e.minY <= p.y && p.y <= e.maxY; };
    const auto acrossX = [&p](const Extents& e) { return e.minX <= p.x && p.x <= e.maxX; };
    const auto count = [&](int direction) {
        switch (direction) {
            case 0:
                return EdgesMeeting(tree, 0,
                                    [&](const Extents& e) { return acrossY(e) && e.maxX >= p.x; });
            case 1:
                return EdgesMeeting(tree, 0,
                                    [&](const Extents& e) { return acrossY(e) && e.minX <= p.x; });
            case 2:
                return EdgesMeeting(tree, 0,
                                    [&](const Extents& e) { return acrossX(e) && e.maxY >= p.y; });
            default:
                return EdgesMeeting(tree, 0,
                                    [&](const Extents& e) { return acrossX(e) && e.minY <= p.y; });
        }
    };
    // The half-lines in the order of their way out of the outline's box, shortest first:
    // the shortest tends to meet the fewest edges, and the first that proves ends the count.
    const double way[4] = {double{box.maxX} - p.x, double{p.x} - box.minX, double{box.maxY} - p.y,
                           double{p.y} - box.minY};
    int order[4] = {0, 1, 2, 3};
    std::sort(order, order + 4, [&way](int i, int j) { return way[i] < way[j]; });
    std::int32_t least = count(order[0]);
    for (int k = 1; k < 4 && least > enough; ++k) least = std::min(least, count(order[k]));
    return least;
}

bool VertexContainment::Decide(ProvenContainment proven, const PointF& point) {
    fallbacks_ += static_cast<std::int32_t>(proven == ProvenContainment::Unproven);
    return shapes::Decide(proven, point, *outer_);
}

bool VertexContainment::AnyVertexInside(const OutlineTree& inner,
                                        const std::vector<std::uint8_t>& innerNear,
                                        const Shape& outer, const OutlineTree& outerTree) {
    fallbacks_ = 0;
    if (inner.nodes.empty() || UsedVertexCount(outer) < 3) {
        return false;  // no vertices, or PointInShape is false for every point
    }
    if (outerTree.nodes.empty() ||
        static_cast<std::int32_t>(outerTree.vertices.size()) != UsedVertexCount(outer)) {
        // No tree of this outline to prove from: PointInShape decides every vertex.
        fallbacks_ = static_cast<std::int32_t>(inner.vertices.size());
        return AnyVertexByPointInShape(inner, outer);
    }
    inner_ = &inner;
    innerNear_ = &innerNear;
    outer_ = &outer;
    outerTree_ = &outerTree;
    roundingDistance_ = RoundingDistance(inner, outerTree);
    countedWhole_ = static_cast<std::int32_t>(outerTree.vertices.size()) <= kEdgesCountedWhole;
    crossings_.Reset(outerTree.vertices, outerTree.nodes[0].box);
    windingKnown_ = false;
    pieces_.clear();
    pieces_.push_back(0);
    return Descend(0, 0, 1, 0.0);
}

// The dual walk: the list pieces_[begin, end) holds the outer nodes still near the
// parent's box; they are refined for this node's box (far runs charged once for all of
// its vertices) and handed to the children, or, at a leaf, used for each vertex.
bool VertexContainment::Descend(std::int32_t innerNode, std::size_t begin, std::size_t end,
                                double farError) {
    const OutlineNode& node = inner_->nodes[static_cast<std::size_t>(innerNode)];
    if (BoxMissesStoredBox(node.box, *outer_)) {
        SkipVertices(node);  // each vertex fails PointInShape's box test
        return false;
    }
    const bool leaf = node.secondChild < 0;
    const std::size_t mine = pieces_.size();
    for (std::size_t i = begin; i < end; ++i) {
        Refine(pieces_[i], node.box, leaf ? 0 : node.edgeCount, farError);
    }
    bool found = false;
    if (leaf) {
        found = AnyLeafVertexInside(node, mine, farError);
    } else {
        const std::size_t mineEnd = pieces_.size();
        found = Descend(innerNode + 1, mine, mineEnd, farError) ||
                Descend(node.secondChild, mine, mineEnd, farError);
    }
    pieces_.resize(mine);
    return found;
}

// Appends the outer node's pieces as seen from `box`: nothing where its reach misses the
// box (Lemma 2) or where it is charged as far (Lemma 12), else near nodes of at most
// keepUpTo edges (near leaves when keepUpTo is 0).
void VertexContainment::Refine(std::int32_t outerNode, const Extents& box, std::int32_t keepUpTo,
                               double& farError) {
    const OutlineNode& n = outerTree_->nodes[static_cast<std::size_t>(outerNode)];
    if (!ExtentsOverlap(n.reach, box)) {
        return;
    }
    const double rho = Gap(n.box, box) - roundingDistance_;
    if (rho * rho >= kFarFloor && rho > roundingDistance_) {
        const double charge = n.edgeCount * (kFarGuardError / (rho * rho));
        if (farError + charge <= kFarBudget) {
            farError += charge;
            return;
        }
    }
    if (n.secondChild < 0 || n.edgeCount <= keepUpTo) {
        pieces_.push_back(outerNode);
        return;
    }
    Refine(outerNode + 1, box, keepUpTo, farError);
    Refine(n.secondChild, box, keepUpTo, farError);
}

// Lemma 7 across vertices that need no test: the winding number stays known only
// while none of the edges passed is near the outer outline.
void VertexContainment::SkipVertices(const OutlineNode& node) {
    const auto n = static_cast<std::int32_t>(inner_->vertices.size());
    const std::uint8_t* near = innerNear_->data();
    for (std::int32_t i = node.firstEdge; i < node.firstEdge + node.edgeCount; ++i) {
        windingKnown_ = windingKnown_ && near[i == 0 ? n - 1 : i - 1] == 0;
    }
}

// True when the inner edges first .. last - 1 (mod n) are all unmarked.
bool VertexContainment::NoEdgeNear(std::int32_t first, std::int32_t last) const {
    const auto n = static_cast<std::int32_t>(inner_->vertices.size());
    const std::uint8_t* near = innerNear_->data();
    std::uint8_t any = 0;
    for (std::int32_t k = first; k < last; ++k) any |= near[k < 0 ? k + n : k];
    return any == 0;
}

bool VertexContainment::AnyLeafVertexInside(const OutlineNode& leaf, std::size_t begin,
                                            double farError) {
    const auto n = static_cast<std::int32_t>(inner_->vertices.size());
    const auto outerEdges = static_cast<std::int32_t>(outerTree_->vertices.size());
    const PointF* outerVertices = outerTree_->vertices.data();
    const std::uint8_t* near = innerNear_->data();
    const double* discX = outerTree_->discX.data();
    const double* discY = outerTree_->discY.data();
    const double* discRadius2 = outerTree_->discRadius2.data();
    const double* discInner2 = outerTree_->discInner2.data();
    // The largest N (Lemma 8) that proves a vertex without a measured edge, and one bound
    // on N (Lemma 11) for the whole leaf: where that one proves, each vertex is decided
    // by a comparison, else by a bound for the vertex alone.
    std::int32_t provingWinding = 0;
    std::int32_t proving = LargestProvingCrossingBound(0, outerEdges, farError);
    const std::int32_t leafBound =
        countedWhole_ ? outerEdges : crossings_.AtMost(leaf.box, proving);
    if (begin == pieces_.size() && windingKnown_ && winding_ == 0 && leafBound <= proving &&
        NoEdgeNear(leaf.firstEdge - 1, leaf.firstEdge + leaf.edgeCount)) {
        return false;  // every vertex clear, with winding number 0 and nothing to measure
    }
    for (std::int32_t i = leaf.firstEdge; i < leaf.firstEdge + leaf.edgeCount; ++i) {
        const std::uint8_t nearBefore = near[i == 0 ? n - 1 : i - 1];
        windingKnown_ = windingKnown_ && nearBefore == 0;
        const PointF& point = inner_->vertices[static_cast<std::size_t>(i)];
        if (!InStoredBox(point, *outer_)) continue;
        if ((nearBefore | near[i]) != 0) {
            // Lemma 6 does not hold here: the vertex may lie within rounding distance.
            if (Decide(ProvenContainment::Unproven, point)) return true;
            continue;
        }
        if (!windingKnown_) {
            winding_ = OutsideBox(point, outerTree_->nodes[0].box)
                           ? 0
                           : WindingByCrossings(point, outerTree_->vertices);
            windingKnown_ = true;
        }
        double measured = farError;
        const double px = point.x;
        const double py = point.y;
        for (std::size_t piece = begin; piece < pieces_.size(); ++piece) {
            const OutlineNode& edges = outerTree_->nodes[static_cast<std::size_t>(pieces_[piece])];
            if (OutsideBox(point, edges.reach)) continue;  // Lemma 2, for the whole leaf
            for (std::int32_t k = edges.firstEdge; k < edges.firstEdge + edges.edgeCount; ++k) {
                const double dx = px - discX[k];
                const double dy = py - discY[k];
                const double d2 = dx * dx + dy * dy;
                // Outside the disc (Lemma 2b) or deep inside it (Lemma 2c, the vertex
                // being clear): a plain edge.
                if (d2 > discRadius2[k] || d2 < discInner2[k]) continue;
                const PointF from = Difference(outerVertices[k], point);
                const PointF to = Difference(outerVertices[k + 1 == outerEdges ? 0 : k + 1], point);
                if (!ExamineEdge(from, to, measured)) return true;  // on the border
            }
        }
        if (winding_ != provingWinding) {
            provingWinding = winding_;
            proving = LargestProvingCrossingBound(winding_, outerEdges, farError);
        }
        const std::int32_t crossingBound =
            leafBound <= proving ? leafBound
                                 : crossings_.AtMost({point.x, point.y, point.x, point.y}, proving);
        if (measured == farError && crossingBound <= proving) {
            if (winding_ != 0) return true;
            continue;
        }
        ProvenContainment proven = WindingSumVerdict(winding_, outerEdges, crossingBound, measured);
        if (proven == ProvenContainment::Unproven && !countedWhole_) {
            const std::int32_t enough = LargestProvingCrossingBound(winding_, outerEdges, measured);
            proven =
                WindingSumVerdict(winding_, outerEdges, HalfLineBound(point, enough), measured);
        }
        if (Decide(proven, point)) return true;
    }
    return false;
}

bool AnyVertexInsideByEveryEdge(const OutlineTree& inner, const Shape& outer,
                                const OutlineTree& outerVertices) {
    const auto n = static_cast<std::int32_t>(outerVertices.vertices.size());
    if (n < 3 || n != UsedVertexCount(outer)) {
        return AnyVertexByPointInShape(inner, outer);
    }
    const PointF* vertices = outerVertices.vertices.data();
    for (const PointF& point : inner.vertices) {
        if (!InStoredBox(point, outer)) continue;
        double measured = 0;
        std::int32_t winding = 0;
        PointF from = Difference(vertices[0], point);
        for (std::int32_t k = 0; k < n; ++k) {
            const PointF to = Difference(vertices[k + 1 == n ? 0 : k + 1], point);
            const double cross = ExactCross(from, to);
            const double dot = ExactDot(from, to);
            if (MayNeedMore(cross, dot)) [[unlikely]] {
                if (!MeasureSpecialEdge(cross, dot, measured)) return true;  // on the border
            }
            winding += Crossing(from, to, cross);
            from = to;
        }
        if (Decide(WindingSumVerdict(winding, n, n, measured), point, outer)) return true;
    }
    return false;
}

}  // namespace shapes
