// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/SegmentExtents.h"

namespace shapes {

// The sum of value(k) over the edges k whose extents meet a line or half-line, found
// through the tree; `meets` tells whether a box may meet it.
template <typename Meets, typename Value>
std::int32_t SumOverEdgesMeeting(const OutlineTree& tree, std::int32_t node, const Meets& meets,
                                 const Value& value) {
    const OutlineNode& n = tree.nodes[static_cast<std::size_t>(node)];
    if (!meets(n.box)) return 0;
    if (n.secondChild >= 0) {
        return SumOverEdgesMeeting(tree, node + 1, meets, value) +
               SumOverEdgesMeeting(tree, n.secondChild, meets, value);
    }
    std::int32_t sum = 0;
    for (std::int32_t k = n.first; k < n.first + n.count; ++k) {
        if (meets(SegmentExtents(tree.vertices[static_cast<std::size_t>(k)], EdgeEnd(tree, k)))) {
            sum += value(k);
        }
    }
    return sum;
}

// Lemma 8 with a half-line: the edges whose extents meet the half-line from `point` in
// one of the four axis directions.
template <typename Meets>
std::int32_t EdgesMeeting(const OutlineTree& tree, const Meets& meets) {
    return SumOverEdgesMeeting(tree, 0, meets, [](std::int32_t) { return 1; });
}

// The winding number of the float vector polygon of `point` (Lemma 5), from the edges
// whose extents meet the half-line from it towards +x: no other edge crosses (Lemma 7).
std::int32_t WindingAlongHalfLine(const PointF& point, const OutlineTree& tree);

}  // namespace shapes
