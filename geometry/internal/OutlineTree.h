// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/PointF.h"
#include "geometry/Shape.h"
#include "geometry/internal/BoxNode.h"
#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/DiagonalExtents.h"
#include "geometry/internal/TunedConstants.h"

namespace shapes {

// One node of an OutlineTree: the run of consecutive edges first .. first + count - 1,
// the box around all of their end points, and the box around their plain-edge reaches.
using OutlineNode = BoxNode;

// A hierarchy of boxes over the closed outline of one shape: the root holds every edge,
// each inner node splits its run of edges into two halves, and a leaf holds at most
// kOutlineLeafEdges edges. Leaves come in outline order in the preorder of `nodes`.
struct OutlineTree {
    std::vector<PointF> vertices;    // absolute vertex k, formed exactly as AbsoluteVertex does
    std::vector<OutlineNode> nodes;  // in preorder; nodes[0] is the root
    std::vector<double> overhang;    // edge k's PlainEdgeOverhang
    // Edge k's plain-edge disc (PlainEdgeDiscOf), one array per member, filled a block of
    // kDiscBlockEdges edges at a time (FillDiscBlock): discsFilled[k / kDiscBlockEdges].
    std::vector<double> discX;
    std::vector<double> discY;
    std::vector<double> discRadius2;
    std::vector<double> discInner2;
    std::vector<std::uint8_t> discsFilled;
    // Per node, once BuildDiagonalBoxes has run (else empty): the diagonal box of its end
    // points, and the diagonal box holding the discs of its edges.
    std::vector<DiagonalExtents> diagonal;
    std::vector<DiagonalExtents> diagonalReach;
    // Once CollectEdgeRuns has run (else empty): the outline's edges in runs of
    // kEdgeRunEdges, with no nodes above them.
    std::vector<OutlineNode> runs;
    // Whether AddProofData has run: the overhangs, the discs, the nodes' reaches and, with
    // the diagonal boxes, their diagonal reaches. Only the vertex proofs read them.
    bool proofData = false;
};

// Fills only `tree.vertices` from the vertices in use of `shape` and clears its nodes,
// keeping the storage for reuse; false, with no vertices, on the same shapes as below.
bool CollectOutlineVertices(const Shape& shape, OutlineTree& tree);

// Rebuilds `tree` from the vertices in use of `shape`, keeping its storage for reuse.
// Returns false, with the tree left unusable, when the shape has fewer than three
// vertices in use or an absolute coordinate that is not finite or beyond the limit.
// BuildOutlineTree builds all of it; BuildOutlineBoxes only what the edge-pair search
// reads (the vertices and the nodes' boxes), AddProofData the rest when the vertex proofs
// need it: a call whose edges meet never pays for the proofs' data.
bool BuildOutlineTree(const Shape& shape, OutlineTree& tree);
bool BuildOutlineBoxes(const Shape& shape, OutlineTree& tree);

// Adds the vertex proofs' data to a tree built by BuildOutlineBoxes, in linear time; does
// nothing where the tree has it already. The edges' discs are left to FillDiscBlock,
// except where the tree has diagonal boxes, whose reaches need every disc.
void AddProofData(OutlineTree& tree);

// The edges whose discs are filled together.
inline constexpr std::int32_t kDiscBlockEdges = 8;

// Fills the discs of edges block kDiscBlockEdges .. the next block's first edge - 1, of a
// tree with its proof data (AddProofData).
void FillDiscBlock(OutlineTree& tree, std::int32_t block);

// The box of the end points of edges first .. first + count - 1, count >= 1: the union of
// their extents, each side the least or greatest of the same floats (Lemma 1).
Extents EdgeRunBox(const OutlineTree& tree, std::int32_t first, std::int32_t count);

// Fills `tree.runs` from `tree.vertices` (CollectOutlineVertices): edges 0 .. 5, 6 .. 11
// and so on (kEdgeRunEdges), the last run holding the rest, each with its boxes as a leaf
// holds them.
void CollectEdgeRuns(OutlineTree& tree);

// Adds the diagonal boxes to a tree (BuildOutlineBoxes), in linear time, and their
// diagonal reaches where the tree has its proof data.
void BuildDiagonalBoxes(OutlineTree& tree);

// Whether BuildDiagonalBoxes has run on the tree as it stands.
inline bool HasDiagonalBoxes(const OutlineTree& tree) {
    return !tree.nodes.empty() && tree.diagonal.size() == tree.nodes.size();
}

// Edge k of the tree's outline, from vertex k to vertex k + 1 (mod n).
inline PointF EdgeEnd(const OutlineTree& tree, std::int32_t k) {
    const auto n = static_cast<std::int32_t>(tree.vertices.size());
    return tree.vertices[static_cast<std::size_t>(k + 1 == n ? 0 : k + 1)];
}

}  // namespace shapes
