// SPDX-License-Identifier: MIT
#include <algorithm>

#include "geometry/internal/KeySort.h"
#include "geometry/internal/SnappedOutlines.h"

namespace shapes {

// Every pair of a vertex of a and a vertex of b in the same or neighbouring cells of
// side `cell`, that is, within `cell` of each other in the max norm. Both outlines are
// sorted by cell, column by column (one past the real one, so that the column to the left
// of the first is 0); the three cells above one another in a neighbouring column lie
// together in that order, and move on as the vertex of a does.
bool VisitNearVertices(const Snapped& snapped, std::int64_t cell, EdgePairVisitor& visitor) {
    thread_local std::vector<Event> ofA;
    thread_local std::vector<Event> ofB;
    thread_local std::vector<Event> scratch;
    const auto key = [cell](GridPoint at, std::int64_t column, std::int64_t row) {
        return (static_cast<std::uint64_t>(at.x / cell + 1 + column) << kEventKeyFieldBits) |
               static_cast<std::uint64_t>(at.y / cell + 1 + row);
    };
    ofA.clear();
    ofB.clear();
    for (std::size_t v = 0; v < snapped.vertices.size(); ++v) {
        const bool inB = v >= static_cast<std::size_t>(snapped.na);
        (inB ? ofB : ofA)
            .push_back({key(snapped.vertices[v].at, 0, 0), static_cast<std::int32_t>(v)});
    }
    SortByKey(ofA, scratch, kEventKeyBits);
    SortByKey(ofB, scratch, kEventKeyBits);
    for (std::int64_t column = -1; column <= 1; ++column) {
        std::size_t lo = 0;
        std::size_t hi = 0;
        for (const Event& ea : ofA) {
            const Vertex& va = snapped.vertices[static_cast<std::size_t>(ea.vertex)];
            const std::uint64_t first = key(va.at, column, -1);
            const std::uint64_t last = key(va.at, column, 1);
            while (lo < ofB.size() && ofB[lo].key < first) ++lo;
            hi = std::max(hi, lo);
            while (hi < ofB.size() && ofB[hi].key <= last) ++hi;
            for (std::size_t k = lo; k < hi; ++k) {
                const Vertex& vb = snapped.vertices[static_cast<std::size_t>(ofB[k].vertex)];
                const std::int32_t previous = vb.index == 0 ? snapped.nb - 1 : vb.index - 1;
                if (VisitVertexEdge(snapped, va, previous, true, visitor) ||
                    VisitVertexEdge(snapped, va, vb.index, true, visitor)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace shapes
