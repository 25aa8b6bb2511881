// SPDX-License-Identifier: MIT
#include "geometry/internal/EdgeExtents.h"

namespace shapes {

EdgeExtents& ThreadExtents() {
    // One object per thread: collecting into it again overwrites the entries that earlier
    // references from this thread still see.
    thread_local EdgeExtents extents;
    return extents;
}

void CollectExtents(const OutlineTree& tree, EdgeExtents& extents) {
    const std::size_t n = tree.vertices.size();
    extents.Resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const auto edge = static_cast<std::int32_t>(k);
        extents.Put(k, SegmentExtents(tree.vertices[k], EdgeEnd(tree, edge)));
    }
}

void CollectExtentsMeeting(const OutlineTree& tree, const Extents& box, EdgeExtents& extents) {
    const std::size_t n = tree.vertices.size();
    // Room for all n edges, since each is written before its test; kept never exceeds k.
    extents.Resize(n);
    extents.edge.resize(n);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const auto edge = static_cast<std::int32_t>(k);
        const Extents extent = SegmentExtents(tree.vertices[k], EdgeEnd(tree, edge));
        extents.Put(kept, extent);  // overwritten by the next edge unless kept
        extents.edge[kept] = edge;
        // If only edges 0 and 2 of 3 overlap, kept runs 1, 1, 2 and edge 2 replaces edge 1 in slot
        // 1.
        kept += ExtentsOverlap(extent, box) ? 1 : 0;
    }
    extents.Resize(kept);
    extents.edge.resize(kept);
}

}  // namespace shapes
