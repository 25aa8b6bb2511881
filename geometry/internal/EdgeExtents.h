// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/SegmentExtents.h"

namespace shapes {

// The extents of the edges of one outline, one array per side, so that one edge's test
// against a run of them runs four edges wide.
struct EdgeExtents {
    std::vector<float> minX;
    std::vector<float> minY;
    std::vector<float> maxX;
    std::vector<float> maxY;
    // The edge each entry belongs to, where CollectExtentsMeeting kept only some edges;
    // entry k is edge k after CollectExtents, which leaves this alone.
    std::vector<std::int32_t> edge;

    void Resize(std::size_t n) {
        for (std::vector<float>* side : {&minX, &minY, &maxX, &maxY}) side->resize(n);
    }

    void Put(std::size_t m, const Extents& box) {
        minX[m] = box.minX;
        minY[m] = box.minY;
        maxX[m] = box.maxX;
        maxY[m] = box.maxY;
    }
};

// This thread's extents, kept from call to call for their storage.
EdgeExtents& ThreadExtents();

// Entry k for edge k, every edge of the outline.
void CollectExtents(const OutlineTree& tree, EdgeExtents& extents);

// Only the edges whose extents overlap `box`, in outline order, each entry with its edge.
void CollectExtentsMeeting(const OutlineTree& tree, const Extents& box, EdgeExtents& extents);

// How many of the n extents touch or overlap `box` (ExtentsOverlap, counted without
// branches).
inline std::int32_t CountOverlaps(const Extents& box, std::size_t n, const float* __restrict minX,
                                  const float* __restrict minY, const float* __restrict maxX,
                                  const float* __restrict maxY) {
    std::int32_t count = 0;
    for (std::size_t k = 0; k < n; ++k) {
        count += static_cast<std::int32_t>(!(maxX[k] < box.minX) & !(box.maxX < minX[k]) &
                                           !(maxY[k] < box.minY) & !(box.maxY < minY[k]));
    }
    return count;
}

}  // namespace shapes
