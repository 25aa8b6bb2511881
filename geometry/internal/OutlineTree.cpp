// SPDX-License-Identifier: MIT
#include "geometry/internal/OutlineTree.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/internal/PlainEdgeReach.h"

namespace shapes {

namespace {

// Lemma 0: within the limit every product of the proofs stays far inside the float and
// double ranges; a shape with any other vertex goes to the definition.
bool Usable(const PointF& p) {
    return std::fabs(p.x) <= kOutlineTreeCoordinateLimit &&
           std::fabs(p.y) <= kOutlineTreeCoordinateLimit;  // false for NaN too
}

// The reach of a node whose box is already filled, over edges node.first ..
// node.first + node.count - 1; overhang[k] is PlainEdgeOverhang of edge k.
void FillReach(const double* overhang, OutlineNode& node) {
    double most = 0;
    for (std::int32_t k = node.first; k < node.first + node.count; ++k) {
        most = most > overhang[k] ? most : overhang[k];
    }
    node.reach = PlainEdgeReach(node.box, most);
}

// Appends the subtree over edges first .. first + count - 1, with its boxes (the reaches
// come with AddProofData), and returns its index.
std::int32_t BuildNode(OutlineTree& tree, std::int32_t first, std::int32_t count) {
    const std::int32_t index = AppendNode(tree.nodes, first, count);
    if (count <= kOutlineLeafEdges) {
        tree.nodes[static_cast<std::size_t>(index)].box = EdgeRunBox(tree, first, count);
        return index;
    }
    const std::int32_t half = count / 2;
    BuildNode(tree, first, half);
    JoinChildren(tree.nodes, index, BuildNode(tree, first + half, count - half));
    return index;
}

// Lemma 2d: each edge's disc lies within its radius of the edge's midpoint, whose u and v
// lie between those of the edge's ends. Needs the diagonal boxes and the discs.
void FillDiagonalReach(OutlineTree& tree) {
    for (std::size_t block = 0; block < tree.discsFilled.size(); ++block) {
        if (tree.discsFilled[block] == 0) FillDiscBlock(tree, static_cast<std::int32_t>(block));
    }
    const std::size_t count = tree.nodes.size();
    tree.diagonalReach.resize(count);
    // Children follow their parent in preorder, so a backward pass meets them first.
    for (std::size_t i = count; i-- > 0;) {
        const OutlineNode& node = tree.nodes[i];
        if (node.secondChild >= 0) {
            tree.diagonalReach[i] =
                DiagonalUnion(tree.diagonalReach[i + 1],
                              tree.diagonalReach[static_cast<std::size_t>(node.secondChild)]);
            continue;
        }
        DiagonalRange ends;
        ends.Add(tree.vertices[static_cast<std::size_t>(node.first)]);
        double mostRadius2 = 0;
        for (std::int32_t k = node.first; k < node.first + node.count; ++k) {
            ends.Add(EdgeEnd(tree, k));
            const double radius2 = tree.discRadius2[static_cast<std::size_t>(k)];
            mostRadius2 = radius2 > mostRadius2 ? radius2 : mostRadius2;
        }
        tree.diagonalReach[i] = ends.Widened(node.box, kDiagonalOfRadius * std::sqrt(mostRadius2));
    }
}

}  // namespace

Extents EdgeRunBox(const OutlineTree& tree, std::int32_t first, std::int32_t count) {
    const PointF& start = tree.vertices[static_cast<std::size_t>(first)];
    Extents box = SegmentExtents(start, start);
    for (std::int32_t k = first; k < first + count; ++k) {
        const PointF end = EdgeEnd(tree, k);
        box = ExtentsUnion(box, SegmentExtents(end, end));
    }
    return box;
}

bool CollectOutlineVertices(const Shape& shape, OutlineTree& tree) {
    tree.proofData = false;
    tree.nodes.clear();
    tree.diagonal.clear();
    tree.diagonalReach.clear();
    tree.runs.clear();
    const std::int32_t n = UsedVertexCount(shape);
    if (n < 3) {
        tree.vertices.clear();
        return false;
    }
    tree.vertices.resize(static_cast<std::size_t>(n));
    const PointF position = shape.Position;
    const PointF* relative = shape.Vertices.data();
    PointF* absolute = tree.vertices.data();
    bool usable = true;
    for (std::int32_t k = 0; k < n; ++k) {
        // AbsoluteVertex, written out so that the loop runs without calls.
        const PointF v{static_cast<float>(double{position.x} + double{relative[k].x}),
                       static_cast<float>(double{position.y} + double{relative[k].y})};
        usable = usable & Usable(v);
        absolute[k] = v;
    }
    if (!usable) {
        tree.vertices.clear();
        return false;
    }
    return true;
}

bool BuildOutlineBoxes(const Shape& shape, OutlineTree& tree) {
    if (!CollectOutlineVertices(shape, tree)) {
        return false;
    }
    const auto n = tree.vertices.size();
    tree.nodes.reserve(4 * n / kOutlineLeafEdges + 2);
    BuildNode(tree, 0, static_cast<std::int32_t>(n));
    return true;
}

bool BuildOutlineTree(const Shape& shape, OutlineTree& tree) {
    if (!BuildOutlineBoxes(shape, tree)) {
        return false;
    }
    AddProofData(tree);
    return true;
}

void FillDiscBlock(OutlineTree& tree, std::int32_t block) {
    const auto n = static_cast<std::int32_t>(tree.vertices.size());
    const std::int32_t first = block * kDiscBlockEdges;
    const std::int32_t end = std::min(n, first + kDiscBlockEdges);
    for (std::int32_t k = first; k < end; ++k) {
        const PlainEdgeDisc disc =
            PlainEdgeDiscOf(tree.vertices[static_cast<std::size_t>(k)], EdgeEnd(tree, k));
        const auto at = static_cast<std::size_t>(k);
        tree.discX[at] = disc.x;
        tree.discY[at] = disc.y;
        tree.discRadius2[at] = disc.radius2;
        tree.discInner2[at] = disc.inner2;
    }
    tree.discsFilled[static_cast<std::size_t>(block)] = 1;
}

void AddProofData(OutlineTree& tree) {
    if (tree.proofData) return;
    const auto n = tree.vertices.size();
    tree.overhang.resize(n);
    tree.discX.resize(n);
    tree.discY.resize(n);
    tree.discRadius2.resize(n);
    tree.discInner2.resize(n);
    const std::size_t blocks = (n + kDiscBlockEdges - 1) / kDiscBlockEdges;
    tree.discsFilled.assign(blocks, 0);
    const PointF* v = tree.vertices.data();
    double* overhang = tree.overhang.data();
    // The closing edge apart, so that the loop over the others runs several edges wide.
    for (std::size_t k = 0; k + 1 < n; ++k) overhang[k] = PlainEdgeOverhang(v[k], v[k + 1]);
    overhang[n - 1] = PlainEdgeOverhang(v[n - 1], v[0]);
    // Children follow their parent in preorder, so a backward pass meets them first.
    for (std::size_t i = tree.nodes.size(); i-- > 0;) {
        OutlineNode& node = tree.nodes[i];
        if (node.secondChild < 0) {
            FillReach(overhang, node);
        } else {
            node.reach = ExtentsUnion(tree.nodes[i + 1].reach,
                                      tree.nodes[static_cast<std::size_t>(node.secondChild)].reach);
        }
    }
    tree.proofData = true;
    if (!tree.diagonal.empty()) FillDiagonalReach(tree);
}

void CollectEdgeRuns(OutlineTree& tree) {
    const auto n = static_cast<std::int32_t>(tree.vertices.size());
    tree.overhang.resize(static_cast<std::size_t>(n));
    const PointF* v = tree.vertices.data();
    double* overhang = tree.overhang.data();
    for (std::int32_t k = 0; k + 1 < n; ++k) overhang[k] = PlainEdgeOverhang(v[k], v[k + 1]);
    overhang[n - 1] = PlainEdgeOverhang(v[n - 1], v[0]);
    tree.runs.clear();
    for (std::int32_t first = 0; first < n; first += kEdgeRunEdges) {
        OutlineNode& run = tree.runs.emplace_back();
        run.first = first;
        run.count = std::min(kEdgeRunEdges, n - first);
        run.box = EdgeRunBox(tree, run.first, run.count);
        FillReach(overhang, run);
    }
}

void BuildDiagonalBoxes(OutlineTree& tree) {
    const std::size_t count = tree.nodes.size();
    tree.diagonal.resize(count);
    // Children follow their parent in preorder, so a backward pass meets them first.
    for (std::size_t i = count; i-- > 0;) {
        const OutlineNode& node = tree.nodes[i];
        if (node.secondChild >= 0) {
            tree.diagonal[i] = DiagonalUnion(
                tree.diagonal[i + 1], tree.diagonal[static_cast<std::size_t>(node.secondChild)]);
            continue;
        }
        DiagonalRange ends;
        ends.Add(tree.vertices[static_cast<std::size_t>(node.first)]);
        for (std::int32_t k = node.first; k < node.first + node.count; ++k)
            ends.Add(EdgeEnd(tree, k));
        tree.diagonal[i] = ends.Widened(node.box, 0);
    }
    if (tree.proofData) FillDiagonalReach(tree);
}

}  // namespace shapes
