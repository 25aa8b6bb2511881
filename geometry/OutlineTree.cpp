/*
 * Copies a shape's vertices in absolute coordinates, then builds the box hierarchy over its edges
 * by recursive halving. Collecting runs first and refuses unfit shapes, so the recursion starts
 * from at least three finite vertices and an empty node list. Leaf boxes come from the vertices;
 * inner boxes are merged from their children on the way back up.
 */
#include "geometry/OutlineTree.h"

#include <cmath>

namespace shapes {

namespace {

OutlineBox PointBox(const PointF& p) { return {p.x, p.y, p.x, p.y}; }

void Include(OutlineBox& box, const PointF& p) {
    if (p.x < box.minX) box.minX = p.x;
    if (p.y < box.minY) box.minY = p.y;
    if (p.x > box.maxX) box.maxX = p.x;
    if (p.y > box.maxY) box.maxY = p.y;
}

OutlineBox Union(const OutlineBox& p, const OutlineBox& r) {
    return {p.minX < r.minX ? p.minX : r.minX, p.minY < r.minY ? p.minY : r.minY,
            p.maxX > r.maxX ? p.maxX : r.maxX, p.maxY > r.maxY ? p.maxY : r.maxY};
}

bool Usable(const PointF& p) {
    return std::fabs(p.x) <= kOutlineTreeCoordinateLimit &&
           std::fabs(p.y) <= kOutlineTreeCoordinateLimit;  // false for NaN too
}

// Appends the subtree over edges first .. first + count - 1 and returns its index.
std::int32_t BuildNode(OutlineTree& tree, std::int32_t first, std::int32_t count) {
    const auto index = static_cast<std::int32_t>(tree.nodes.size());
    // Takes its slot before the children are built, which gives the preorder; the box is filled in
    // later.
    tree.nodes.push_back({{}, first, count, -1});
    if (count <= kOutlineLeafEdges) {
        const auto n = static_cast<std::int32_t>(tree.vertices.size());
        OutlineBox box = PointBox(tree.vertices[static_cast<std::size_t>(first)]);
        // Edge k ends at vertex k + 1, so the run touches count + 1 vertices: with n = 10, edges 5
        // to 9 end at 10 % 10 = 0.
        for (std::int32_t k = first + 1; k <= first + count; ++k) {
            Include(box, tree.vertices[static_cast<std::size_t>(k % n)]);
        }
        tree.nodes[static_cast<std::size_t>(index)].box = box;
        return index;
    }
    const std::int32_t half = count / 2;
    const std::int32_t firstChild = BuildNode(tree, first, half);
    const std::int32_t secondChild = BuildNode(tree, first + half, count - half);
    // Taken only after both recursive calls, whose push_back may reallocate nodes and leave an
    // earlier reference dangling.
    OutlineNode& node = tree.nodes[static_cast<std::size_t>(index)];
    node.secondChild = secondChild;
    node.box = Union(tree.nodes[static_cast<std::size_t>(firstChild)].box,
                     tree.nodes[static_cast<std::size_t>(secondChild)].box);
    return index;
}

}  // namespace

bool CollectOutlineVertices(const Shape& shape, OutlineTree& tree) {
    tree.vertices.clear();
    tree.nodes.clear();
    const std::int32_t n = UsedVertexCount(shape);
    if (n < 3) {
        return false;
    }
    for (std::int32_t k = 0; k < n; ++k) {
        const PointF v = AbsoluteVertex(shape, k);
        if (!Usable(v)) {
            // Drops the vertices gathered before the unusable one, so a refused shape leaves both
            // lists empty.
            tree.vertices.clear();
            return false;
        }
        tree.vertices.push_back(v);
    }
    return true;
}

bool BuildOutlineTree(const Shape& shape, OutlineTree& tree) {
    if (!CollectOutlineVertices(shape, tree)) {
        return false;
    }
    BuildNode(tree, 0, static_cast<std::int32_t>(tree.vertices.size()));
    return true;
}

}  // namespace shapes
