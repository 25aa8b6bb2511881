// SPDX-License-Identifier: MIT
// SegmentsIntersect and ShapesIntersect: closed tests, touching counts.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/geometry/GeometryTestSupport.h"

using namespace shapes;

namespace {

// ---------------------------------------------------------------------------------------
// SegmentsIntersect. Every row must give its answer whichever segment comes first and
// whichever way round each one runs.

struct SegmentRow {
    // Unique within its suite and made of letters and digits only: RowName supplies the test
    // names, and gtest accepts neither spaces nor duplicates in them.
    std::string name;
    // p and q end one segment, r and s the other. Rows fill these by position, so the field order
    // must stay as it is.
    PointF p;
    PointF q;
    PointF r;
    PointF s;
    bool expected;
};

class SegmentsIntersectTest : public testing::TestWithParam<SegmentRow> {};

TEST_P(SegmentsIntersectTest, ClosedSegments) {
    const SegmentRow& row = GetParam();
    // Two ways round for the first segment, times two for the second, times two for which comes
    // first, gives the eight orders. A predicate that tests only one segment's ends against the
    // other's line could pass some of them and fail others.
    const std::array<std::array<PointF, 4>, 8> orders{{
        {row.p, row.q, row.r, row.s},
        {row.q, row.p, row.r, row.s},
        {row.p, row.q, row.s, row.r},
        {row.q, row.p, row.s, row.r},
        {row.r, row.s, row.p, row.q},
        {row.s, row.r, row.p, row.q},
        {row.r, row.s, row.q, row.p},
        {row.s, row.r, row.q, row.p},
    }};
    for (std::size_t i = 0; i < orders.size(); ++i) {
        SCOPED_TRACE("order " + std::to_string(i));
        const auto& [p, q, r, s] = orders[i];
        // EXPECT rather than ASSERT, so one failing order doesn't hide the rest; the trace above
        // gives its index.
        EXPECT_EQ(SegmentsIntersect(p, q, r, s), row.expected);
    }
}

// Some rows isolate one part of the answer. In ExtentsOverlapNoContact the boxes share x 6..10 and
// y 0..4, but both segments have slope 1 and (6, 0) and (10, 4) each give cross product -60
// against the first, so only the side test separates them. In CollinearDiagonalGap every cross
// product is 0, so only the extents show the gap from 10 to 11. CrossingOffGrid meets at (1.5,
// 0.5), which is no end point.
INSTANTIATE_TEST_SUITE_P(
    Rows, SegmentsIntersectTest,
    testing::Values(
        SegmentRow{"Crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        SegmentRow{"CrossingOffGrid", {0, 0}, {3, 1}, {0, 1}, {3, 0}, true},
        SegmentRow{"SharedEndPoint", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true},
        SegmentRow{"EndOnInterior", {0, 0}, {10, 0}, {5, 0}, {5, 10}, true},
        SegmentRow{"CollinearOverlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true},
        SegmentRow{"CollinearEndToEnd", {0, 0}, {10, 0}, {10, 0}, {20, 0}, true},
        SegmentRow{"CollinearContained", {0, 0}, {10, 0}, {2, 0}, {3, 0}, true},
        SegmentRow{"CollinearGap", {0, 0}, {10, 0}, {11, 0}, {20, 0}, false},
        SegmentRow{"CollinearDiagonalGap", {0, 0}, {10, 10}, {11, 11}, {20, 20}, false},
        SegmentRow{"CollinearVerticalEndToEnd", {0, 0}, {0, 10}, {0, 10}, {0, 20}, true},
        SegmentRow{"CollinearVerticalGap", {0, 0}, {0, 10}, {0, 11}, {0, 20}, false},
        SegmentRow{"Parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
        SegmentRow{"NearMiss", {0, 0}, {10, 0}, {5, 1}, {5, 10}, false},
        SegmentRow{"ExtentsOverlapNoContact", {0, 0}, {10, 10}, {6, 0}, {10, 4}, false},
        SegmentRow{"ExtentsOnlyTouchInX", {0, 0}, {10, 0}, {10, 5}, {20, 5}, false},
        SegmentRow{"ZeroLengthOnSegment", {5, 0}, {5, 0}, {0, 0}, {10, 0}, true},
        SegmentRow{"ZeroLengthOffSegment", {5, 1}, {5, 1}, {0, 0}, {10, 0}, false},
        SegmentRow{"ZeroLengthOnEnd", {10, 0}, {10, 0}, {0, 0}, {10, 0}, true},
        SegmentRow{"BothZeroLengthSamePoint", {3, 4}, {3, 4}, {3, 4}, {3, 4}, true},
        // Parallel and 2.5e-21 apart: each cross product is about -2.5e-41, their product
        // 6e-82 rounds to the float 0, and a zero product never rejects.
        SegmentRow{"CrossProductsProductUnderflowsToZero",
                   {0, 0},
                   {1e-20f, 1e-20f},
                   {0.25e-20f, 0.5e-20f},
                   {0.5e-20f, 0.75e-20f},
                   true},
        // The same configuration at ordinary scale is apart.
        SegmentRow{
            "SameConfigurationAtUnitScale", {0, 0}, {1, 1}, {0.25f, 0.5f}, {0.5f, 0.75f}, false}),
    RowName{});

// ---------------------------------------------------------------------------------------
// ShapesIntersect over shapes given by absolute vertices with current boxes.

struct ShapePairRow {
    std::string name;
    std::vector<PointF> a;
    std::vector<PointF> b;
    // Holds for both argument orders.
    bool expected;
    // Whether some pair of edges meets; when not, a true answer comes from a vertex
    // lying inside the other shape.
    bool outlinesMeet;
};

// Tries each edge of one closed outline against each edge of the other. An empty list skips the
// loops, so the remainder by its size is never taken; a single vertex gives one zero-length edge,
// and two vertices give the same edge out and back.
bool AnyEdgesMeet(const std::vector<PointF>& a, const std::vector<PointF>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // The remainder closes the outline: with four vertices, i = 3 pairs vertex 3 with
            // vertex 0.
            if (SegmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) {
                return true;
            }
        }
    }
    return false;
}

class ShapesIntersectTest : public testing::TestWithParam<ShapePairRow> {};

TEST_P(ShapesIntersectTest, InBothArgumentOrders) {
    const ShapePairRow& row = GetParam();
    // Checks the row's own claim first and stops if it is wrong. Otherwise a row meant to reach
    // the vertex-inside case could pass through an edge crossing and prove nothing about it.
    ASSERT_EQ(AnyEdgesMeet(row.a, row.b), row.outlinesMeet);
    const Shape a = ShapeFromVertices(row.a);
    const Shape b = ShapeFromVertices(row.b);
    EXPECT_EQ(ShapesIntersect(a, b), row.expected);
    EXPECT_EQ(ShapesIntersect(b, a), row.expected);
}

const std::vector<PointF> kSquare{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
// The vertex (50, 50) dents the y = 100 side. At y = 80 the notch is open from x = 20 to 80, so a
// triangle there is within the box yet outside the shape.
const std::vector<PointF> kNotched{{0, 0}, {100, 0}, {100, 100}, {50, 50}, {0, 100}};
// Joining every second point makes the edges cross each other and wind twice round the middle.
// From (50, 50) a ray towards larger x crosses two edges, near x = 66 and x = 77, so even-odd
// would call the middle outside; the row using it expects inside.
const std::vector<PointF> kPentagram{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};

// In BoxesOverlapOutlinesApart the facing edges lie on x + y = 10 and x + y = 11, so overlapping
// boxes alone must not count. The rows with fewer than three vertices expect false even where, as
// in TwoVerticesAcrossOther, the edges do meet the square.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShapesIntersectTest,
    testing::Values(
        ShapePairRow{"TriangleInsideSquare", {{40, 40}, {60, 40}, {50, 60}}, kSquare, true, false},
        ShapePairRow{
            "TouchingAtOneCorner", kSquare, {{100, 100}, {120, 100}, {110, 120}}, true, true},
        ShapePairRow{"BoxesTouchAtCornerOutlinesApart",
                     {{0, 0}, {10, 0}, {0, 10}},
                     {{10, 10}, {20, 10}, {20, 20}},
                     false,
                     false},
        ShapePairRow{"BoxesOverlapOutlinesApart",
                     {{0, 0}, {10, 0}, {0, 10}},
                     {{10, 10}, {10, 1}, {1, 10}},
                     false,
                     false},
        ShapePairRow{"BoxesApart", kSquare, {{200, 0}, {300, 0}, {250, 50}}, false, false},
        ShapePairRow{
            "EdgesCross", kSquare, {{50, 50}, {150, 50}, {150, 150}, {50, 150}}, true, true},
        ShapePairRow{
            "SharedEdge", kSquare, {{100, 0}, {200, 0}, {200, 100}, {100, 100}}, true, true},
        // A plus sign: the bars cross four times, yet no corner of either lies in the
        // other, so only the edge pairs can find it.
        ShapePairRow{"CrossingBarsNoVertexInside",
                     {{0, 40}, {100, 40}, {100, 60}, {0, 60}},
                     {{40, 0}, {60, 0}, {60, 100}, {40, 100}},
                     true,
                     true},
        ShapePairRow{"VertexOnEdge", kSquare, {{100, 50}, {150, 0}, {150, 100}}, true, true},
        ShapePairRow{"Identical", kSquare, kSquare, true, true},
        ShapePairRow{
            "TriangleInNotchIsOutside", kNotched, {{45, 80}, {55, 80}, {50, 90}}, false, false},
        ShapePairRow{
            "TriangleInTwiceWoundMiddle", kPentagram, {{48, 48}, {52, 48}, {50, 52}}, true, false},
        ShapePairRow{"TwoVerticesInsideOther", {{40, 40}, {60, 60}}, kSquare, false, false},
        ShapePairRow{"TwoVerticesAcrossOther", {{-10, 50}, {110, 50}}, kSquare, false, true},
        ShapePairRow{"OneVertexInsideOther", {{50, 50}}, kSquare, false, false},
        ShapePairRow{"NoVertices", {}, kSquare, false, false}),
    RowName{});

// Absolute vertices are Position + Vertices[i], and boxes are read as stored.
TEST(ShapesIntersect, UsesPositionPlusRelativeVertices) {
    const Shape square = ShapeFromVertices(kSquare);
    Shape triangle;
    triangle.Vertices = {{-10, -10}, {10, -10}, {0, 10}};
    // The count is a field of its own, so filling Vertices by hand means setting it too.
    triangle.VertexCount = 3;
    triangle.Position = {200, 50};
    // Needed after every move, since the stored box doesn't follow Position. Without the second
    // call the box would stay at x 190..210, clear of the square's 0..100, and the triangle now
    // inside would be missed.
    UpdateBounds(triangle);
    EXPECT_FALSE(ShapesIntersect(square, triangle));
    triangle.Position = {50, 50};
    UpdateBounds(triangle);
    // Now at (40, 40), (60, 40) and (50, 60), wholly inside the square with no edges meeting.
    EXPECT_TRUE(ShapesIntersect(square, triangle));
    triangle.Position = {110, 50};
    UpdateBounds(triangle);
    EXPECT_TRUE(ShapesIntersect(square, triangle));  // vertex (100, 40) on the edge
}

// The stored boxes are trusted: two squares whose outlines cross, with the second one's
// box left behind on one side, never intersect. Each row fails exactly one of the four
// box comparisons in each argument order.
struct StaleBoxRow {
    std::string name;
    PointF storedMin;
    PointF storedMax;
};

class ShapesIntersectStaleBoxTest : public testing::TestWithParam<StaleBoxRow> {};

TEST_P(ShapesIntersectStaleBoxTest, TrustsTheStoredBoxes) {
    const StaleBoxRow& row = GetParam();
    const Shape square = ShapeFromVertices(kSquare);
    Shape overlapping = ShapeFromVertices({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    // With current boxes the pair does intersect, so the false answers below can come only from
    // the replaced box.
    ASSERT_TRUE(ShapesIntersect(square, overlapping));
    // Only the box changes; the vertices stay put. An UpdateBounds call after this would undo the
    // setup.
    overlapping.BoundsMin = row.storedMin;
    overlapping.BoundsMax = row.storedMax;
    EXPECT_FALSE(ShapesIntersect(square, overlapping));
    EXPECT_FALSE(ShapesIntersect(overlapping, square));
}

// The square's box is 0..100 on both axes. LeftBehindRight starts at x = 200, past 100, while its
// y range 50..150 still overlaps, so a single comparison rejects it; the other rows do the same
// for the remaining sides.
INSTANTIATE_TEST_SUITE_P(Rows, ShapesIntersectStaleBoxTest,
                         testing::Values(StaleBoxRow{"LeftBehindRight", {200, 50}, {300, 150}},
                                         StaleBoxRow{"LeftBehindLeft", {-300, 50}, {-200, 150}},
                                         StaleBoxRow{"LeftBehindBelow", {50, 200}, {150, 300}},
                                         StaleBoxRow{"LeftBehindAbove", {50, -300}, {150, -200}}),
                         RowName{});

// A VertexCount outside the storage is held to it, in either shape.
struct BrokenCountRow {
    std::string name;
    std::int32_t vertexCount;
    bool expected;
};

class ShapesIntersectBrokenCountTest : public testing::TestWithParam<BrokenCountRow> {};

// The triangle lies wholly inside the square, so its answer rests on a vertex test, while the
// crossing square also has edges that meet. Together they take the broken count through both ways
// of finding an intersection, as first and as second argument.
TEST_P(ShapesIntersectBrokenCountTest, GivesADefinedAnswer) {
    const BrokenCountRow& row = GetParam();
    const Shape square = ShapeFromVertices(kSquare);
    Shape inside = ShapeFromVertices({{40, 40}, {60, 40}, {50, 60}});
    // Set after building, so the storage keeps its three vertices: a count of 8 must act as 3, and
    // a negative one as none.
    inside.VertexCount = row.vertexCount;
    Shape crossing = ShapeFromVertices({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    crossing.VertexCount = row.vertexCount;
    EXPECT_EQ(ShapesIntersect(square, inside), row.expected);
    EXPECT_EQ(ShapesIntersect(inside, square), row.expected);
    EXPECT_EQ(ShapesIntersect(square, crossing), row.expected);
    EXPECT_EQ(ShapesIntersect(crossing, square), row.expected);
}

// The int32 ends are included because a count there overflows if code adds one to the largest or
// subtracts one from the smallest before limiting it.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShapesIntersectBrokenCountTest,
    testing::Values(BrokenCountRow{"PastStorageUsesStored", 8, true},
                    BrokenCountRow{"FarPastStorage", std::numeric_limits<std::int32_t>::max(),
                                   true},
                    BrokenCountRow{"NegativeIntersectsNothing", -3, false},
                    BrokenCountRow{"MostNegativeIntersectsNothing",
                                   std::numeric_limits<std::int32_t>::min(), false}),
    RowName{});

}  // namespace
