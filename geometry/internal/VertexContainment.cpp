// SPDX-License-Identifier: MIT
#include "geometry/internal/VertexContainment.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "geometry/PointInShape.h"
#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/DiagonalExtents.h"
#include "geometry/internal/EdgeDiscs.h"
#include "geometry/internal/EdgePairSearch.h"
#include "geometry/internal/EdgesMeeting.h"
#include "geometry/internal/FarCharge.h"
#include "geometry/internal/Mechanisms.h"
#include "geometry/internal/NearEdgeRule.h"
#include "geometry/internal/TunedConstants.h"
#include "geometry/internal/VertexVerdict.h"
#include "geometry/internal/WindingSumBound.h"

namespace shapes {

template <typename Proves>
std::int32_t VertexContainment::HalfLineBound(const PointF& p, const Proves& proves) const {
    const OutlineTree& tree = *outerTree_;
    const Extents& box = tree.nodes[0].box;
    const auto acrossY = [&p](const Extents& e) { return e.minY <= p.y && p.y <= e.maxY; };
    const auto acrossX = [&p](const Extents& e) { return e.minX <= p.x && p.x <= e.maxX; };
    const auto count = [&](int direction) {
        switch (direction) {
            case 0:
                return EdgesMeeting(tree,
                                    [&](const Extents& e) { return acrossY(e) && e.maxX >= p.x; });
            case 1:
                return EdgesMeeting(tree,
                                    [&](const Extents& e) { return acrossY(e) && e.minX <= p.x; });
            case 2:
                return EdgesMeeting(tree,
                                    [&](const Extents& e) { return acrossX(e) && e.maxY >= p.y; });
            default:
                return EdgesMeeting(tree,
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
    for (int k = 1; k < 4 && !proves(least); ++k) least = std::min(least, count(order[k]));
    return least;
}

template <typename Proves>
std::int32_t VertexContainment::FurtherBound(const PointF& point, const Proves& proves) {
    if (++furtherBounds_ > kFurtherBoundsBeforeDiagonals) {
        const std::int32_t diagonal =
            crossings_.AlongDiagonals({point.x, point.y, point.x, point.y});
        if (proves(diagonal)) return diagonal;
    }
    return HalfLineBound(point, proves);
}

bool VertexContainment::Decide(ProvenContainment proven, const PointF& point) {
    if (proven == ProvenContainment::Unproven) {
        ++fallbacks_;
        if (meter_->Spend(kPointInShapeEdgeUnits * std::ssize(outerTree_->vertices))) return true;
    }
    return shapes::Decide(proven, point, *outer_);
}

bool VertexContainment::AnyVertexInside(const OutlineTree& inner,
                                        const std::vector<std::uint8_t>& innerNear,
                                        const Shape& outer, OutlineTree& outerTree,
                                        WorkMeter& meter, OuterPieces pieces) {
    fallbacks_ = 0;
    meter_ = &meter;
    byCells_ = false;
    if (inner.nodes.empty() || UsedVertexCount(outer) < 3) {
        return false;  // no vertices, or PointInShape is false for every point
    }
    if (outerTree.nodes.empty() ||
        static_cast<std::int32_t>(outerTree.vertices.size()) != UsedVertexCount(outer)) {
        // No tree of this outline to prove from: PointInShape decides every vertex.
        fallbacks_ = static_cast<std::int32_t>(inner.vertices.size());
        return AnyVertexByPointInShape(inner, outer);
    }
    assert(outerTree.proofData);  // AddProofData
    inner_ = &inner;
    innerNear_ = &innerNear;
    outer_ = &outer;
    outerTree_ = &outerTree;
    roundingDistance_ = RoundingDistance(inner, outerTree);
    countedWhole_ = static_cast<std::int32_t>(outerTree.vertices.size()) <= kEdgesCountedWhole;
    crossings_.Reset(outerTree.vertices, outerTree.nodes[0].box);
    provingClear_ =
        LargestProvingCrossingBound(0, static_cast<std::int32_t>(outerTree.vertices.size()), 0);
    furtherBounds_ = 0;
    constexpr double kNoEdgeAllowance = HUGE_VAL;
    if (pieces == OuterPieces::Cells) {
        BuildVertexTree(outerTree, cells_);
        return Walk(true, kNoEdgeAllowance);
    }
    // First by runs of outer edges, which suits outlines of short edges best; where that
    // runs long (long edges whose discs hold many vertices), again by cells of outer
    // vertices (Lemma 12), whose cost does not grow with the edges' length, for as long as
    // they look at no more outer edges per vertex than the runs did or would cost less to
    // finish. Where they would not (many outer vertices within a unit or so of each inner
    // one, too near to be charged: outlines shrunk to teeth a tenth of a pixel apart), by
    // runs to the end.
    bool found = Walk(false, kCellsOfOuterVertices ? kRunEdgesPerVertex : kNoEdgeAllowance);
    if (!stopped_) return found;
    const double runsPerVertex = static_cast<double>(edgesLooked_) / Examined();
    BuildVertexTree(outerTree, cells_);
    found = Walk(true, runsPerVertex);
    if (!stopped_) return found;
    return Walk(false, kNoEdgeAllowance);
}

// One walk from the roots, by cells of outer vertices or by runs of outer edges; it
// stops, with stopped_ set, once it has looked at more than `edgesPerVertex` outer edges
// per inner vertex examined, kRunWarmUpVertices' worth to start with, and, by cells, would
// also cost more to finish (CellsCostMoreToFinish).
bool VertexContainment::Walk(bool byCells, double edgesPerVertex) {
    byCells_ = byCells;
    stopped_ = false;
    edgesLooked_ = 0;
    edgesPerVertex_ = edgesPerVertex;
    edgeBudget_ = edgesPerVertex * kRunWarmUpVertices;
    windingKnown_ = false;
    pieces_.clear();
    pieces_.push_back(0);
    innerDiagonal_ = nullptr;
    outerDiagonalReach_ = nullptr;
    if (!byCells && HasDiagonalBoxes(*inner_) && HasDiagonalBoxes(*outerTree_)) {
        innerDiagonal_ = inner_->diagonal.data();
        outerDiagonalReach_ = outerTree_->diagonalReach.data();
        return Descend<true>(0, 0, 1, 0.0);
    }
    return Descend<false>(0, 0, 1, 0.0);
}

// The dual walk: the list pieces_[begin, end) holds the outer nodes still near the
// parent's box; they are refined for this node's box (far runs charged once for all of
// its vertices) and handed to the children, or, at a leaf, used for each vertex.
template <bool kDiagonals>
bool VertexContainment::Descend(std::int32_t innerNode, std::size_t begin, std::size_t end,
                                double farError) {
    const OutlineNode& node = inner_->nodes[static_cast<std::size_t>(innerNode)];
    if (BoxMissesStoredBox(node.box, *outer_)) {
        SkipVertices(node);  // each vertex fails PointInShape's box test
        return false;
    }
    const bool leaf = node.secondChild < 0;
    const std::size_t mine = pieces_.size();
    const std::vector<BoxNode>& outerNodes = byCells_ ? cells_.cells : outerTree_->nodes;
    const DiagonalExtents diagonal =
        kDiagonals ? innerDiagonal_[static_cast<std::size_t>(innerNode)] : DiagonalExtents{};
    for (std::size_t i = begin; i < end; ++i) {
        Refine<kDiagonals>(outerNodes, pieces_[i], node.box, diagonal, leaf ? 0 : node.count,
                           farError);
    }
    bool found = false;
    if (leaf) {
        found = AnyLeafVertexInside(node, mine, farError);
    } else {
        const std::size_t mineEnd = pieces_.size();
        found = Descend<kDiagonals>(innerNode + 1, mine, mineEnd, farError) ||
                Descend<kDiagonals>(node.secondChild, mine, mineEnd, farError);
    }
    pieces_.resize(mine);
    return found;
}

// Appends the outer node's pieces as seen from `box` (and, with kDiagonals, the diagonal
// box `diagonal`): nothing where its reach misses the box (Lemma 2), or its diagonal reach
// the diagonal box (Lemma 2d), or where it is charged as far (Lemma 12), else near nodes
// of at most keepUpTo edges or vertices (near leaves when keepUpTo is 0).
template <bool kDiagonals>
void VertexContainment::Refine(const std::vector<BoxNode>& nodes, std::int32_t index,
                               const Extents& box, const DiagonalExtents& diagonal,
                               std::int32_t keepUpTo, double& farError) {
    // In preorder, as a recursion would go, so that the far charges add up in the same
    // order; a stack of the second children still to visit spares a call per node.
    std::int32_t secondChildren[kMostBoxLevels];
    int pending = 0;
    for (;;) {
        const BoxNode& node = nodes[static_cast<std::size_t>(index)];
        const bool near =
            ExtentsOverlap(node.reach, box) &&
            (!kDiagonals ||
             DiagonalOverlap(outerDiagonalReach_[static_cast<std::size_t>(index)], diagonal)) &&
            // Boxes that touch lie no distance apart, which no charge covers; the test
            // spares working out their gap.
            (ExtentsOverlap(node.box, box) ||
             !ChargedFar(Gap(node.box, box), node.count, roundingDistance_, farError));
        if (near && (node.secondChild < 0 || node.count <= keepUpTo)) {
            pieces_.push_back(index);
        } else if (near) {
            secondChildren[pending++] = node.secondChild;
            ++index;
            continue;
        }
        if (pending == 0) return;
        index = secondChildren[--pending];
    }
}

// The outer edges at the pieces pieces_[begin ..] seen from a clear point, the pieces
// being cells of outer vertices or runs of outer edges: false on a border hit. A piece
// whose reach misses the point (Lemma 2), or a run whose diagonal reach does (Lemma 2d),
// is passed; the others are examined.
template <bool kByCells>
bool VertexContainment::PiecesSeenFrom(std::size_t begin, const PointF& point, double& far,
                                       double& measured) {
    EdgeDiscs discs(*outerTree_);
    const double px = point.x;
    const double py = point.y;
    const std::vector<BoxNode>& nodes = kByCells ? cells_.cells : outerTree_->nodes;
    const std::size_t end = pieces_.size();
    for (std::size_t piece = begin; piece < end; ++piece) {
        const std::int32_t index = pieces_[piece];
        const BoxNode& node = nodes[static_cast<std::size_t>(index)];
        if (OutsideBox(point, node.reach)) continue;
        if (!kByCells && outerDiagonalReach_ != nullptr &&
            OutsideDiagonal(point, outerDiagonalReach_[static_cast<std::size_t>(index)])) {
            continue;
        }
        if constexpr (kByCells) {
            if (!Examine(node, index, point, far, measured)) return false;
        } else {
            // A run of outer edges: each of them, counted against the budget.
            edgesLooked_ += node.count;
            for (std::int32_t k = node.first; k < node.first + node.count; ++k) {
                if (!discs.Examine(k, point, px, py, measured)) return false;
            }
        }
    }
    return true;
}

// A leaf cell of outer vertices: nothing where it lies far from the point (Lemma 12),
// else each vertex examines the edge it starts, and the edge it ends where that edge's
// start lies in another cell; an edge between two near cells is examined from both,
// which only counts its error twice.
bool VertexContainment::Examine(const VertexCell& leaf, std::int32_t index, const PointF& point,
                                double& far, double& measured) {
    if (ChargedFar(Gap(leaf.box, {point.x, point.y, point.x, point.y}), leaf.count,
                   roundingDistance_, far)) {
        return true;
    }
    edgesLooked_ += 2 * leaf.count;  // the two edges at each vertex, as the walk's cost
    EdgeDiscs discs(*outerTree_);
    const double px = point.x;
    const double py = point.y;
    for (std::int32_t i = leaf.first; i < leaf.first + leaf.count; ++i) {
        const std::int32_t k = cells_.order[static_cast<std::size_t>(i)];
        const std::int32_t before = k == 0 ? discs.n - 1 : k - 1;
        if (!discs.Examine(k, point, px, py, measured)) return false;
        if (cells_.leafOf[static_cast<std::size_t>(before)] != index &&
            !discs.Examine(before, point, px, py, measured)) {
            return false;
        }
    }
    return true;
}

// Whether the cells, at their rate so far, would cost more to finish than the runs, at
// the rate edgesPerVertex_ they had, would cost from the start: late in the walk the cells
// go on even where each vertex costs them more.
bool VertexContainment::CellsCostMoreToFinish() const {
    const auto all = static_cast<double>(inner_->vertices.size());
    const double done = Examined();
    return static_cast<double>(edgesLooked_) * (all - done) > edgesPerVertex_ * all * done;
}

// The inner vertices a walk with a finite allowance has examined, at least 1: edgeBudget_
// has grown by edgesPerVertex_ for each, from kRunWarmUpVertices' worth.
double VertexContainment::Examined() const {
    const double added = std::round(edgeBudget_ / edgesPerVertex_) - kRunWarmUpVertices;
    return std::max(added, 1.0);
}

// Lemma 7 across vertices that need no test: the winding number stays known only
// while none of the edges passed is near the outer outline.
void VertexContainment::SkipVertices(const OutlineNode& node) {
    const auto n = static_cast<std::int32_t>(inner_->vertices.size());
    const std::uint8_t* near = innerNear_->data();
    for (std::int32_t i = node.first; i < node.first + node.count; ++i) {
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
    const std::uint8_t* near = innerNear_->data();
    // The largest N (Lemma 8) that proves a vertex without a measured edge, and one bound
    // on N (Lemma 11) for the whole leaf: where that one proves, each vertex is decided
    // by a comparison, else by a bound for the vertex alone.
    std::int32_t provingWinding = 0;
    std::int32_t proving =
        farError == 0 ? provingClear_ : LargestProvingCrossingBound(0, outerEdges, farError);
    const std::int32_t leafBound =
        countedWhole_ ? outerEdges : crossings_.AtMost(leaf.box, proving);
    if (begin == pieces_.size() && windingKnown_ && winding_ == 0 && leafBound <= proving &&
        NoEdgeNear(leaf.first - 1, leaf.first + leaf.count)) {
        // Lemma 10, a leaf decided whole: every vertex clear, with winding number 0 and
        // nothing to measure.
        return false;
    }
    for (std::int32_t i = leaf.first; i < leaf.first + leaf.count; ++i) {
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
                           : WindingAlongHalfLine(point, *outerTree_);
            windingKnown_ = true;
        }
        double far = farError;
        double measured = 0;
        edgeBudget_ += edgesPerVertex_;
        const std::int64_t looked = edgesLooked_;
        const bool clear = byCells_ ? PiecesSeenFrom<true>(begin, point, far, measured)
                                    : PiecesSeenFrom<false>(begin, point, far, measured);
        // The vertex, the pieces it passed or examined, and the edges it examined.
        const auto pieces = static_cast<std::int64_t>(pieces_.size() - begin);
        if (meter_->Spend(kVertexEdgeUnits * (1 + pieces + edgesLooked_ - looked))) return true;
        if (edgesLooked_ > edgeBudget_) [[unlikely]] {
            if (!byCells_ || CellsCostMoreToFinish()) {
                stopped_ = true;
                return true;  // AnyVertexInside sees why
            }
        }
        if (!clear) return true;  // on the border
        if (winding_ != provingWinding) {
            provingWinding = winding_;
            proving = LargestProvingCrossingBound(winding_, outerEdges, farError);
        }
        const std::int32_t crossingBound =
            leafBound <= proving ? leafBound
                                 : crossings_.AtMost({point.x, point.y, point.x, point.y}, proving);
        // Lemma 10: every N up to `proving` proves, with no error measured or charged
        // beyond the leaf's.
        if (far == farError && measured == 0 && crossingBound <= proving) {
            if (winding_ != 0) return true;
            continue;
        }
        measured += far;
        ProvenContainment proven = WindingSumVerdict(winding_, outerEdges, crossingBound, measured);
        if (kFurtherBounds && proven == ProvenContainment::Unproven && !countedWhole_) {
            const auto verdict = [&](std::int32_t bound) {
                return WindingSumVerdict(winding_, outerEdges, bound, measured);
            };
            const auto proves = [&](std::int32_t bound) {
                return verdict(bound) != ProvenContainment::Unproven;
            };
            proven = verdict(FurtherBound(point, proves));
        }
        if (Decide(proven, point)) return true;
    }
    return false;
}

}  // namespace shapes
