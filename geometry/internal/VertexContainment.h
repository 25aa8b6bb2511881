// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/Shape.h"
#include "geometry/internal/CrossingBound.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/VertexTree.h"
#include "geometry/internal/WindingSumBound.h"
#include "geometry/internal/WorkMeter.h"

namespace shapes {

// The outer pieces the vertex walk refines.
enum class OuterPieces {
    RunsUntilLong,  // runs of outer edges; cells of outer vertices once the runs look at
                    // too many edges per vertex (long edges whose discs hold many vertices)
    Cells,          // cells of outer vertices from the start
};

// The vertex tests of ShapesIntersectDefinition, "PointInShape(vertex, outer) for some
// vertex of inner", proven vertex by vertex where docs/intersection-argument.md allows and
// decided by PointInShape itself where it does not. Keeps its storage between calls.
class VertexContainment {
public:
    // With the trees of both outlines and the marks of the inner outline's edges that may
    // come within rounding distance of the outer one (SearchEdgePairs): the winding number
    // is carried along the inner outline (Lemma 7); the inner tree is walked together with
    // runs of outer edges (the outer tree) or cells of outer vertices (VertexTree), so
    // that a piece whose reach misses a node's box (Lemma 2), or that lies far from it
    // (Lemma 12), is settled once for all of the node's vertices, and only the outer edges
    // left near a vertex are examined (Lemmas 3 and 4).
    // Spends its vertices and the outer edges it looks at on `meter`; where the meter stops
    // it (the definition beside it has decided), returns true and the call takes the
    // meter's verdict.
    bool AnyVertexInside(const OutlineTree& inner, const std::vector<std::uint8_t>& innerNear,
                         const Shape& outer, OutlineTree& outerTree, WorkMeter& meter,
                         OuterPieces pieces = OuterPieces::RunsUntilLong);

    // The same with a meter that never stops the walk.
    bool AnyVertexInside(const OutlineTree& inner, const std::vector<std::uint8_t>& innerNear,
                         const Shape& outer, OutlineTree& outerTree,
                         OuterPieces pieces = OuterPieces::RunsUntilLong) {
        WorkMeter unmetered;
        return AnyVertexInside(inner, innerNear, outer, outerTree, unmetered, pieces);
    }

    // Whether the last AnyVertexInside ended its walk by cells of outer vertices.
    bool UsedCells() const { return byCells_; }

    // How many vertices the last AnyVertexInside handed to PointInShape itself: the
    // proof's misses, which cost a pass over the outer outline each.
    std::int32_t Fallbacks() const { return fallbacks_; }

private:
    bool Decide(ProvenContainment proven, const PointF& point);
    bool Walk(bool byCells, double edgesPerVertex);
    bool CellsCostMoreToFinish() const;
    double Examined() const;
    template <bool kDiagonals>
    bool Descend(std::int32_t innerNode, std::size_t begin, std::size_t end, double farError);
    template <bool kDiagonals>
    void Refine(const std::vector<BoxNode>& nodes, std::int32_t index, const Extents& box,
                const DiagonalExtents& diagonal, std::int32_t keepUpTo, double& farError);
    template <bool kByCells>
    bool PiecesSeenFrom(std::size_t begin, const PointF& point, double& far, double& measured);
    bool Examine(const VertexCell& leaf, std::int32_t index, const PointF& point, double& far,
                 double& measured);
    bool AnyLeafVertexInside(const OutlineNode& leaf, std::size_t begin, double farError);
    void SkipVertices(const OutlineNode& node);
    bool NoEdgeNear(std::int32_t first, std::int32_t last) const;
    // N of Lemma 8 where the axis lines' counts do not prove: from the diagonal lines once
    // many vertices have needed it, else, or where those do not prove either, from the
    // half-lines (Lemma 11). `proves(N)` tells whether N proves the vertex's verdict.
    template <typename Proves>
    std::int32_t FurtherBound(const PointF& point, const Proves& proves);
    // N of Lemma 8 from the axis half-lines (Lemma 11): the first count that proves, or
    // the least of the four.
    template <typename Proves>
    std::int32_t HalfLineBound(const PointF& point, const Proves& proves) const;

    const OutlineTree* inner_ = nullptr;
    const std::vector<std::uint8_t>* innerNear_ = nullptr;
    const Shape* outer_ = nullptr;
    OutlineTree* outerTree_ = nullptr;  // its discs are filled as the walk reaches them
    WorkMeter* meter_ = nullptr;        // the call's, while AnyVertexInside runs
    // The inner nodes' diagonal boxes and the outer runs' diagonal reaches, used where
    // both trees have them (BuildDiagonalBoxes) and the walk is by runs; else null.
    const DiagonalExtents* innerDiagonal_ = nullptr;
    const DiagonalExtents* outerDiagonalReach_ = nullptr;
    double roundingDistance_ = 0;
    bool countedWhole_ = false;  // N of Lemma 8 taken as the outer edge count
    bool windingKnown_ = false;  // the winding number at the last vertex visited
    std::int32_t winding_ = 0;
    std::int32_t fallbacks_ = 0;
    std::int32_t provingClear_ = 0;     // the N that proves winding number 0 with no error measured
    bool byCells_ = false;              // the walk's pieces are cells_, else runs of outerTree_
    bool stopped_ = false;              // the last walk stopped past its allowance
    std::int64_t edgesLooked_ = 0;      // outer edges looked at in this walk
    double edgesPerVertex_ = 0;         // the walk's allowance per vertex examined ...
    double edgeBudget_ = 0;             // ... and in all so far: past it, the walk stops
    VertexTree cells_;                  // the outer outline's vertices by position
    std::vector<std::int32_t> pieces_;  // outer nodes still near, one list per level, stacked
    CrossingBound crossings_;
    std::int32_t furtherBounds_ = 0;  // vertices of this AnyVertexInside that needed FurtherBound
};

}  // namespace shapes
