// SPDX-License-Identifier: MIT
// The tree of an outline's vertices by position: a partition of the vertices into cells
// whose boxes hold them and whose reach boxes hold the plain-edge discs of every edge at
// them (the vertex walk skips a cell whose reach misses a point, so a disc left out would
// leave an edge unexamined and uncharged), with near vertices in shared leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/PlainEdgeReach.h"
#include "geometry/internal/VertexTree.h"
#include "tests/geometry/GeometryTestSupport.h"
#include "tests/geometry/OutlineFamilies.h"

using namespace shapes;

namespace {

using Random = std::mt19937;

double Uniform(Random& random, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
}

bool Holds(const Extents& box, double x, double y) {
    return box.minX <= x && x <= box.maxX && box.minY <= y && y <= box.maxY;
}

bool HoldsBox(const Extents& outer, const Extents& inner) {
    return Holds(outer, inner.minX, inner.minY) && Holds(outer, inner.maxX, inner.maxY);
}

// Every invariant the vertex walk relies on, cell by cell.
void ExpectSoundTree(const OutlineTree& outline, const VertexTree& tree) {
    const auto n = static_cast<std::int32_t>(outline.vertices.size());
    ASSERT_EQ(static_cast<std::int32_t>(tree.order.size()), n);
    ASSERT_EQ(tree.cells[0].first, 0);
    ASSERT_EQ(tree.cells[0].count, n);
    std::vector<int> seen(static_cast<std::size_t>(n), 0);
    for (std::size_t c = 0; c < tree.cells.size(); ++c) {
        const VertexCell& cell = tree.cells[c];
        SCOPED_TRACE("cell " + std::to_string(c));
        if (cell.secondChild >= 0) {
            const VertexCell& one = tree.cells[c + 1];
            const VertexCell& two = tree.cells[static_cast<std::size_t>(cell.secondChild)];
            ASSERT_EQ(one.first, cell.first);
            ASSERT_EQ(two.first, one.first + one.count);
            ASSERT_EQ(one.count + two.count, cell.count);
            for (const VertexCell* child : {&one, &two}) {
                EXPECT_TRUE(HoldsBox(cell.box, child->box));
                EXPECT_TRUE(HoldsBox(cell.reach, child->reach));
            }
            continue;
        }
        ASSERT_LE(cell.count, kVertexLeafCount);
        ASSERT_GE(cell.count, 1);
        for (std::int32_t i = cell.first; i < cell.first + cell.count; ++i) {
            const std::int32_t k = tree.order[static_cast<std::size_t>(i)];
            ++seen[static_cast<std::size_t>(k)];
            EXPECT_EQ(tree.leafOf[static_cast<std::size_t>(k)], static_cast<std::int32_t>(c));
            const PointF& v = outline.vertices[static_cast<std::size_t>(k)];
            EXPECT_TRUE(Holds(cell.box, v.x, v.y)) << "vertex " << k;
            // The discs of the edge from the vertex and of the edge to it.
            for (const std::int32_t e : {k, k == 0 ? n - 1 : k - 1}) {
                const PointF& p = outline.vertices[static_cast<std::size_t>(e)];
                const PlainEdgeDisc disc = PlainEdgeDiscOf(p, EdgeEnd(outline, e));
                const double r = std::sqrt(disc.radius2);
                EXPECT_TRUE(Holds(cell.reach, disc.x - r, disc.y - r) &&
                            Holds(cell.reach, disc.x + r, disc.y + r))
                    << "the disc of edge " << e << " at vertex " << k;
            }
        }
    }
    for (std::int32_t k = 0; k < n; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], 1) << k;
}

struct Outline {
    std::string name;
    std::vector<PointF> vertices;
};

std::vector<Outline> Outlines() {
    Random random(2468);
    std::vector<Outline> outlines;
    const auto scribble = [&](int n, double lo, double hi, double grid) {
        std::vector<PointF> v;
        for (int i = 0; i < n; ++i) {
            const auto at = [&] { return std::round(Uniform(random, lo, hi) / grid) * grid; };
            v.push_back({static_cast<float>(at()), static_cast<float>(at())});
        }
        return v;
    };
    outlines.push_back({"scribble", scribble(500, -300, 300, 1.0 / 64)});
    outlines.push_back({"coarse grid, repeated vertices", scribble(300, 0, 4, 1)});
    outlines.push_back({"far from the origin", scribble(200, 1e7, 1e7 + 50, 1)});
    outlines.push_back({"huge", scribble(200, -1e15, 1e15, 1e9)});
    outlines.push_back({"tiny", scribble(200, -1e-30, 1e-30, 1e-33)});
    outlines.push_back({"one point", std::vector<PointF>(40, PointF{3, -7})});
    std::vector<PointF> line;
    for (int i = 0; i < 100; ++i) line.push_back({static_cast<float>(i % 17), 5});
    outlines.push_back({"a horizontal line", line});
    for (const double angle : {0.0, 0.785}) {
        const Shape spikes = MakeOutlinePair(OutlineFamily::LongSpikes, 256, angle, 5u).first;
        std::vector<PointF> v;
        for (std::int32_t k = 0; k < spikes.VertexCount; ++k)
            v.push_back(AbsoluteVertex(spikes, k));
        outlines.push_back({"long spikes " + std::to_string(angle), v});
    }
    return outlines;
}

TEST(VertexTreeTest, CellsPartitionTheVerticesAndHoldTheirEdgesDiscs) {
    OutlineTree outline;
    VertexTree tree;  // reused, as the vertex walk reuses it
    for (const Outline& o : Outlines()) {
        SCOPED_TRACE(o.name);
        ASSERT_TRUE(BuildOutlineTree(ShapeFromVertices(o.vertices), outline));
        BuildVertexTree(outline, tree);
        ExpectSoundTree(outline, tree);
    }
}

// A snake through a 64 x 64 grid visits each row end to end, so that neighbours along the
// outline sit in one row while the leaves gather blocks of 8 grid points: every leaf box
// spans at most 4 steps along either axis, where a run of 8 edges spans 7 along a row.
TEST(VertexTreeTest, NearVerticesShareLeaves) {
    std::vector<PointF> snake;
    for (int row = 0; row < 64; ++row) {
        for (int i = 0; i < 64; ++i) {
            snake.push_back(
                {static_cast<float>(row % 2 == 0 ? i : 63 - i), static_cast<float>(row)});
        }
    }
    OutlineTree outline;
    ASSERT_TRUE(BuildOutlineTree(ShapeFromVertices(snake), outline));
    VertexTree tree;
    BuildVertexTree(outline, tree);
    ExpectSoundTree(outline, tree);
    for (const VertexCell& cell : tree.cells) {
        if (cell.secondChild >= 0) continue;
        EXPECT_LE(cell.box.maxX - cell.box.minX, 3);
        EXPECT_LE(cell.box.maxY - cell.box.minY, 3);
    }
}

}  // namespace
