// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CrossingBound.h"
#include "geometry/OutlineTree.h"
#include "geometry/Shape.h"
#include "geometry/WindingSumBound.h"

namespace shapes {

// The vertex tests of ShapesIntersectDefinition, "PointInShape(vertex, outer) for some
// vertex of inner", proven vertex by vertex where docs/intersection-argument.md allows and
// decided by PointInShape itself where it does not. Keeps its storage between calls.
class VertexContainment {
public:
    // With the trees of both outlines and the marks of the inner outline's edges that may
    // come within rounding distance of the outer one (SearchEdgePairs): the winding number
    // is carried along the inner outline (Lemma 7); the two trees are walked together, so
    // that a run of outer edges whose reach misses a node's box (Lemma 2), or that lies
    // far from it (Lemma 12), is settled once for all of its vertices, and only the outer
    // edges left at a leaf are examined vertex by vertex (Lemmas 3 and 4).
    bool AnyVertexInside(const OutlineTree& inner, const std::vector<std::uint8_t>& innerNear,
                         const Shape& outer, const OutlineTree& outerTree);

    // How many vertices the last AnyVertexInside handed to PointInShape itself: the
    // proof's misses, which cost a pass over the outer outline each.
    std::int32_t Fallbacks() const { return fallbacks_; }

private:
    bool Decide(ProvenContainment proven, const PointF& point);
    bool Descend(std::int32_t innerNode, std::size_t begin, std::size_t end, double farError);
    void Refine(std::int32_t outerNode, const Extents& box, std::int32_t keepUpTo,
                double& farError);
    bool AnyLeafVertexInside(const OutlineNode& leaf, std::size_t begin, double farError);
    void SkipVertices(const OutlineNode& node);
    bool NoEdgeNear(std::int32_t first, std::int32_t last) const;
    // N of Lemma 8 from the axis half-lines (Lemma 11): the first count at most `enough`,
    // or the least of the four.
    std::int32_t HalfLineBound(const PointF& point, std::int32_t enough) const;

    const OutlineTree* inner_ = nullptr;
    const std::vector<std::uint8_t>* innerNear_ = nullptr;
    const Shape* outer_ = nullptr;
    const OutlineTree* outerTree_ = nullptr;
    double roundingDistance_ = 0;
    bool countedWhole_ = false;  // N of Lemma 8 taken as the outer edge count
    bool windingKnown_ = false;  // the winding number at the last vertex visited
    std::int32_t winding_ = 0;
    std::int32_t fallbacks_ = 0;
    std::vector<std::int32_t> pieces_;  // outer nodes still near, one list per level, stacked
    CrossingBound crossings_;
};

// The same answer with every edge of `outer` examined for every vertex, the winding
// number counted on the way: for outlines too small to pay for the trees. Needs only the
// vertices of both (CollectOutlineVertices), `outerVertices` those of `outer`.
bool AnyVertexInsideByEveryEdge(const OutlineTree& inner, const Shape& outer,
                                const OutlineTree& outerVertices);

}  // namespace shapes
