// SPDX-License-Identifier: MIT
#include "geometry/internal/EdgesMeeting.h"

#include "geometry/internal/NearEdgeRule.h"

namespace shapes {

std::int32_t WindingAlongHalfLine(const PointF& point, const OutlineTree& tree) {
    const auto n = static_cast<std::int32_t>(tree.vertices.size());
    const auto meets = [&point](const Extents& e) {
        // An edge wholly right of the point still meets the half-line, so minX goes untested;
        // touching counts on every bound.
        return e.minY <= point.y && point.y <= e.maxY && e.maxX >= point.x;
    };
    const auto crossing = [&](std::int32_t k) {
        const PointF from = SubtractPoints(tree.vertices[static_cast<std::size_t>(k)], point);
        // The last edge closes the outline back to vertex 0.
        const PointF to =
            SubtractPoints(tree.vertices[static_cast<std::size_t>(k + 1 == n ? 0 : k + 1)], point);
        return Crossing(from, to, ExactCross(from, to));
    };
    // Reads node 0 at once, so the tree must not be empty.
    return SumOverEdgesMeeting(tree, 0, meets, crossing);
}

}  // namespace shapes
