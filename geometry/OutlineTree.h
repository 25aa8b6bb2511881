#pragma once

#include <cstdint>
#include <vector>

#include "geometry/PointF.h"
#include "geometry/Shape.h"

namespace shapes {

// A closed, axis-aligned box in surface pixels.
struct OutlineBox {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

// One node of an OutlineTree: the run of consecutive edges firstEdge ..
// firstEdge + edgeCount - 1, and the box around all of their end points.
struct OutlineNode {
    OutlineBox box;
    std::int32_t firstEdge = 0;
    std::int32_t edgeCount = 0;
    std::int32_t secondChild = -1;  // a node's first child follows it; -1 marks a leaf
};

// A hierarchy of boxes over the closed outline of one shape: the root holds every edge,
// each inner node splits its run of edges into two halves, and a leaf holds at most
// kOutlineLeafEdges edges. Because a run of edges is a connected piece of the outline,
// its box also bounds the path between the run's first and last vertex.
struct OutlineTree {
    std::vector<PointF> vertices;    // absolute vertex k, formed exactly as AbsoluteVertex does
    std::vector<OutlineNode> nodes;  // in preorder; nodes[0] is the root
};

inline constexpr std::int32_t kOutlineLeafEdges = 8;

// Coordinates up to this magnitude leave the products of the containment proofs far
// from the float range; beyond it (and for NaN or infinity) no tree is built.
inline constexpr float kOutlineTreeCoordinateLimit = 1e15f;

// Fills only `tree.vertices` from the vertices in use of `shape` and clears its nodes,
// keeping the storage for reuse; false, with no vertices, on the same shapes as below.
bool CollectOutlineVertices(const Shape& shape, OutlineTree& tree);

// Rebuilds `tree` from the vertices in use of `shape`, keeping its storage for reuse.
// Returns false, with the tree left unusable, when the shape has fewer than three
// vertices in use or an absolute coordinate that is not finite or beyond the limit.
bool BuildOutlineTree(const Shape& shape, OutlineTree& tree);

// True unless the boxes lie strictly apart on an axis: boxes that only touch overlap,
// the same strictness as the extent test of SegmentsIntersect.
inline bool BoxesOverlap(const OutlineBox& p, const OutlineBox& r) {
    return !(r.maxX < p.minX) && !(p.maxX < r.minX) && !(r.maxY < p.minY) && !(p.maxY < r.minY);
}

}  // namespace shapes
