// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/internal/BoxNode.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/TunedConstants.h"

namespace shapes {

// One node of a VertexTree: the vertices order[first] .. order[first + count - 1], the box
// around them, and the box around the plain-edge reaches of every edge that ends at one of
// them.
using VertexCell = BoxNode;

// A hierarchy of boxes over the vertices of one outline by position, where an
// OutlineTree follows the outline: the vertices in the order of a Z curve over their box,
// each cell splitting its run into two halves, a leaf holding at most kVertexLeafCount.
// Near vertices share cells even where the edges between them are long, so that a point
// can tell the outline's vertices near it from the far ones in a few cells.
struct VertexTree {
    std::vector<std::int32_t> order;   // vertex indices, leaf by leaf
    std::vector<std::int32_t> leafOf;  // [k]: the leaf cell holding vertex k
    std::vector<VertexCell> cells;     // in preorder; cells[0] is the root
};

// Rebuilds `tree` over the vertices of `outline`, which must have its proof data (AddProofData),
// keeping the storage for reuse. Linear in the vertex count.
void BuildVertexTree(const OutlineTree& outline, VertexTree& tree);

}  // namespace shapes
