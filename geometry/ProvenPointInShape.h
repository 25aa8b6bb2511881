#pragma once

#include <cstdint>
#include <vector>

#include "OutlineTree.h"
#include "PointF.h"
#include "Shape.h"

// The answer of PointInShape(point, shape), where it can be proven without forming the
// angle sum, or Unproven, where the caller must run PointInShape itself.
enum class ProvenContainment {
    Outside,   // PointInShape returns false
    Inside,    // PointInShape returns true (on the border, or a winding sum above 0.1)
    Unproven,  // the bound below was too wide to tell
};

// Proofs of PointInShape(point, shape) for a group of points that lie in one small box.
// Each answer rests on the winding number of the outline around the point (counted
// exactly, by crossings) and a bound on how far PointInShape's float angle sum can
// stray from 2 pi x winding. The runs of edges far from the box are examined once, by
// Focus, for every point of the group; the edges near the box are examined by Prove,
// point by point, with the very values PointInShape computes.
class GroupContainmentProof {
public:
    // Prepares proofs for points inside the closed `box`. `tree` must be built from
    // `shape`, and both must outlive the proofs. Keeps its storage between groups.
    void Focus(const Shape& shape, const OutlineTree& tree, const OutlineBox& box);

    // PointInShape's answer for `point`, which must lie inside the focused box, or
    // Unproven. The stored box is read as PointInShape reads it, so a stale box gives
    // PointInShape's answer, not the geometric one.
    ProvenContainment Prove(const PointF& point) const;

private:
    // A stretch of the outline, in outline order: either the edges firstEdge ..
    // firstEdge + edgeCount - 1 near the box, examined per point, or a run far from it
    // and wholly to its right (larger x), which the +x ray from a point can cross; its
    // ends' y decide how often. Far runs on the other three sides cross no such ray
    // and are not kept.
    struct Piece {
        std::int32_t firstEdge = 0;
        std::int32_t edgeCount = 0;
        float startY = 0.0f;  // a run's first vertex
        float endY = 0.0f;    // a run's last vertex
        bool near = false;
    };

    void Collect(std::int32_t nodeIndex);
    ProvenContainment Verdict(std::int32_t crossings, std::int32_t largestCrossings,
                              double error) const;

    const Shape* shape_ = nullptr;
    const OutlineTree* tree_ = nullptr;
    OutlineBox box_;
    bool usable_ = false;   // the tree fits the shape and the box is within the limit
    bool outside_ = false;  // the box misses the stored box, or too few vertices
    double farError_ = 0;   // bound on the angle error of all far runs, for every point
    std::vector<Piece> pieces_;
};

// PointInShape(point, shape) by a group of one point: the same proof, for callers that
// test single points.
ProvenContainment ProvePointInShape(const PointF& point, const Shape& shape,
                                    const OutlineTree& tree);
