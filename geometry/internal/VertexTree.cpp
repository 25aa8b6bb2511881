// SPDX-License-Identifier: MIT
#include "geometry/internal/VertexTree.h"

#include <algorithm>

#include "geometry/internal/KeySort.h"
#include "geometry/internal/PlainEdgeReach.h"

namespace shapes {

namespace {

// Each coordinate is placed on 2^16 steps across the outline's box, the two interleaved
// into a key of 32 bits; kLastStep is the last step, 2^16 - 1.
constexpr int kStepBits = 16;
constexpr double kLastStep = (1 << kStepBits) - 1;

struct KeyedVertex {
    std::uint32_t key = 0;
    std::int32_t index = 0;
};

// The bits of v spread to the even places: abcd -> 0a0b0c0d.
std::uint32_t SpreadBits(std::uint32_t v) {
    v = (v | (v << 8)) & 0x00FF00FFu;
    v = (v | (v << 4)) & 0x0F0F0F0Fu;
    v = (v | (v << 2)) & 0x33333333u;
    v = (v | (v << 1)) & 0x55555555u;
    return v;
}

// The step of v across [low, low + width], clamped to the steps; any monotone placing
// keeps near vertices together, the exact value does not matter.
std::uint32_t Step(float v, float low, double scale) {
    const double step = (double{v} - double{low}) * scale;
    return static_cast<std::uint32_t>(std::clamp(step, 0.0, kLastStep));
}

struct Builder {
    const OutlineTree& outline;
    VertexTree& tree;

    // Appends the cell over order[first .. first + count - 1] and returns its index.
    std::int32_t Cell(std::int32_t first, std::int32_t count) {
        const std::int32_t index = AppendNode(tree.cells, first, count);
        if (count <= kVertexLeafCount) {
            Leaf(index);
            return index;
        }
        const std::int32_t half = count / 2;
        Cell(first, half);
        JoinChildren(tree.cells, index, Cell(first + half, count - half));
        return index;
    }

    // A leaf's box holds its vertices; its reach, the discs of the two edges at each, so
    // that an edge whose disc meets a group has both ends in cells whose reach meets it
    // (Lemma 12).
    void Leaf(std::int32_t index) {
        VertexCell& cell = tree.cells[static_cast<std::size_t>(index)];
        const auto n = static_cast<std::int32_t>(outline.vertices.size());
        const PointF& start = outline.vertices[static_cast<std::size_t>(tree.order[cell.first])];
        Extents box = SegmentExtents(start, start);
        Extents edges = box;
        double most = 0;
        for (std::int32_t i = cell.first; i < cell.first + cell.count; ++i) {
            const std::int32_t k = tree.order[static_cast<std::size_t>(i)];
            const std::int32_t before = k == 0 ? n - 1 : k - 1;
            const PointF& v = outline.vertices[static_cast<std::size_t>(k)];
            box = ExtentsUnion(box, SegmentExtents(v, v));
            edges = ExtentsUnion(edges, SegmentExtents(v, EdgeEnd(outline, k)));
            edges = ExtentsUnion(
                edges, SegmentExtents(outline.vertices[static_cast<std::size_t>(before)], v));
            most = std::max({most, outline.overhang[static_cast<std::size_t>(k)],
                             outline.overhang[static_cast<std::size_t>(before)]});
            tree.leafOf[static_cast<std::size_t>(k)] = index;
        }
        cell.box = box;
        cell.reach = PlainEdgeReach(edges, most);
    }
};

std::vector<KeyedVertex>& ThreadKeys(int which) {
    thread_local std::vector<KeyedVertex> keys[2];
    return keys[which];
}

}  // namespace

void BuildVertexTree(const OutlineTree& outline, VertexTree& tree) {
    const auto n = static_cast<std::int32_t>(outline.vertices.size());
    const Extents& box = outline.nodes[0].box;
    const double width = double{box.maxX} - double{box.minX};
    const double height = double{box.maxY} - double{box.minY};
    const double scaleX = width > 0 ? kLastStep / width : 0;
    const double scaleY = height > 0 ? kLastStep / height : 0;
    std::vector<KeyedVertex>& keys = ThreadKeys(0);
    keys.resize(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        const PointF& v = outline.vertices[static_cast<std::size_t>(k)];
        keys[static_cast<std::size_t>(k)] = {SpreadBits(Step(v.x, box.minX, scaleX)) |
                                                 (SpreadBits(Step(v.y, box.minY, scaleY)) << 1),
                                             k};
    }
    SortByKey(keys, ThreadKeys(1), 2 * kStepBits);
    tree.order.resize(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        tree.order[static_cast<std::size_t>(k)] = keys[static_cast<std::size_t>(k)].index;
    }
    tree.leafOf.resize(static_cast<std::size_t>(n));
    tree.cells.clear();
    tree.cells.reserve(4 * static_cast<std::size_t>(n) / kVertexLeafCount + 2);
    Builder{outline, tree}.Cell(0, n);
}

}  // namespace shapes
