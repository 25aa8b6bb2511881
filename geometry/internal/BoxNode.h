// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/internal/SegmentExtents.h"

namespace shapes {

// One node of a box hierarchy over one outline (OutlineTree by edges, VertexTree by
// vertices): the items first .. first + count - 1 of the hierarchy's order, the box around
// their points, and the box around the plain-edge reaches of their edges
// (PlainEdgeReach). Stored in preorder: a node's first child follows it.
struct BoxNode {
    Extents box;
    Extents reach;
    std::int32_t first = 0;
    std::int32_t count = 0;
    std::int32_t secondChild = -1;  // -1 marks a leaf
};

// No path from the root to a leaf passes more inner nodes than this: each one halves its
// run, and a run holds at most 2^31 - 1 items, its count being a std::int32_t. A walk
// with an explicit stack of nodes still to visit needs no more entries per tree.
inline constexpr int kMostBoxLevels = 32;
static_assert(std::numeric_limits<std::int32_t>::digits < kMostBoxLevels);

// Appends a node over items first .. first + count - 1, boxes still to be filled, and
// returns its index. Filled in place: a node made on the stack and copied stalled on its
// store (a quarter of a tree build's samples, measured).
inline std::int32_t AppendNode(std::vector<BoxNode>& nodes, std::int32_t first,
                               std::int32_t count) {
    const auto index = static_cast<std::int32_t>(nodes.size());
    BoxNode& node = nodes.emplace_back();
    node.first = first;
    node.count = count;
    return index;
}

// Makes nodes[index] the parent of its two children, the first of which follows it: its
// boxes are the unions of theirs.
inline void JoinChildren(std::vector<BoxNode>& nodes, std::int32_t index,
                         std::int32_t secondChild) {
    BoxNode& node = nodes[static_cast<std::size_t>(index)];
    const BoxNode& one = nodes[static_cast<std::size_t>(index + 1)];
    const BoxNode& two = nodes[static_cast<std::size_t>(secondChild)];
    node.secondChild = secondChild;
    node.box = ExtentsUnion(one.box, two.box);
    node.reach = ExtentsUnion(one.reach, two.reach);
}

}  // namespace shapes
