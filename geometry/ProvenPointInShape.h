#pragma once

#include <cstdint>
#include <vector>

#include "geometry/OutlineTree.h"
#include "geometry/PointF.h"
#include "geometry/Shape.h"

namespace shapes {

// The answer of PointInShape(point, shape), where it can be proven without forming the
// angle sum, or Unproven, where the caller must run PointInShape itself.
enum class ProvenContainment {
    Outside,   // PointInShape returns false
    Inside,    // PointInShape returns true (on the border, or a winding sum above 0.1)
    Unproven,  // the bound below was too wide to tell
};

// Proofs of PointInShape(point, shape) for the vertices of another outline, which share
// their work. Each answer rests on the winding number of the outline around the point
// (counted exactly, by crossings) and a bound on how far PointInShape's float angle sum
// can stray from 2 pi x winding. A run of edges far from a node of the vertices' tree is
// examined once for every vertex under that node; the edges near a leaf of it are
// examined vertex by vertex, with the very values PointInShape computes.
class ContainmentProver {
public:
    // True when PointInShape(vertex, outer) is true for some vertex of `inner`: proven
    // where the bound allows, by PointInShape itself where it does not. `outerTree`
    // must be built from `outer`. The stored box of `outer` is read as PointInShape
    // reads it. Keeps its storage between calls.
    bool AnyVertexInside(const OutlineTree& inner, const Shape& outer,
                         const OutlineTree& outerTree);

    // The proof for a single point, or Unproven.
    ProvenContainment Prove(const PointF& point, const Shape& shape, const OutlineTree& tree);

private:
    // A stretch of the outer outline, in outline order: a node not yet far from the
    // current box, whose edges may be examined per point; or a far run wholly to the
    // box's right (larger x), which the +x ray from a point can cross, its ends' y
    // deciding how often. Far runs on the other three sides cross no such ray and are
    // not kept.
    struct Piece {
        std::int32_t node = 0;       // the outer tree's node
        std::int32_t firstEdge = 0;  // near: its edges firstEdge .. + edgeCount - 1
        std::int32_t edgeCount = 0;
        float startY = 0.0f;  // run: its first vertex
        float endY = 0.0f;    // run: its last vertex
        bool near = false;
    };

    bool Descend(std::int32_t innerNode, std::size_t begin, std::size_t end, double farError);
    bool AnyLeafVertexInside(const OutlineNode& leaf, std::size_t begin, double farError) const;
    void Refine(std::int32_t outerNode, const OutlineBox& box, std::int32_t keepUpTo,
                double& farError);
    ProvenContainment ProvePoint(const PointF& point, std::size_t begin, double farError,
                                 bool pointRuns) const;

    const OutlineTree* inner_ = nullptr;
    const Shape* outer_ = nullptr;
    const OutlineTree* outerTree_ = nullptr;
    double allowance_ = 0;       // RoundingAllowance for the current points and outline
    std::vector<Piece> pieces_;  // the lists of the nodes on the current path, stacked
};

// PointInShape(point, shape) by the same proof, for callers that test single points.
ProvenContainment ProvePointInShape(const PointF& point, const Shape& shape,
                                    const OutlineTree& tree);

// True when PointInShape(vertex, outer) is true for some vertex of `inner`, each vertex
// proven from every edge of `outer` examined alone, or by PointInShape where the proof
// does not hold: for outlines too small to pay for the trees. Needs only the vertices
// of both (CollectOutlineVertices), `outerVertices` those of `outer`.
bool AnyVertexInsideByEveryEdge(const OutlineTree& inner, const Shape& outer,
                                const OutlineTree& outerVertices);

}  // namespace shapes
