// SPDX-License-Identifier: MIT
// SignedAngle and the closed, winding-angle point-in-shape test.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "tests/geometry/GeometryTestSupport.h"

using namespace shapes;

namespace {

// The constants the angle arithmetic is written with.
constexpr double kPiTaken = 3.1415926535;
constexpr double kTwoPiTaken = 6.283185307;
// How far kPiTaken falls short of pi: about 9e-11.
constexpr double kPiShortfall = std::numbers::pi - kPiTaken;

// ---------------------------------------------------------------------------------------
// SignedAngle. Each expected value is written as the arithmetic that defines it.

struct AngleRow {
    std::string name;
    double a;
    double b;
    double expected;
    // expected - atan2(a, b), where that comparison means something.
    std::optional<double> differenceFromAtan2;
};

class SignedAngleTest : public testing::TestWithParam<AngleRow> {};

TEST_P(SignedAngleTest, FollowsTheTakenConstants) {
    const AngleRow& row = GetParam();
    const double angle = SignedAngle(row.a, row.b);
    EXPECT_EQ(Bits(angle), Bits(row.expected)) << angle << " vs " << row.expected;
    EXPECT_GT(angle, -kPiTaken);
    EXPECT_LE(angle, kPiTaken);
    if (row.differenceFromAtan2) {
        EXPECT_NEAR(angle - std::atan2(row.a, row.b), *row.differenceFromAtan2, 1e-15);
    }
}

const double kJustOverThousandth = std::nextafter(0.001, 1.0);
const double kJustUnderMinusThousandth = std::nextafter(-0.001, -1.0);

INSTANTIATE_TEST_SUITE_P(
    Rows, SignedAngleTest,
    testing::Values(
        AngleRow{"FirstQuadrant", 3, 4, std::atan(3.0 / 4.0), 0.0},
        AngleRow{"FourthQuadrant", -3, 4, std::atan(-3.0 / 4.0), 0.0},
        AngleRow{"SecondQuadrant", 1, -1, std::atan(1.0 / -1.0) + kPiTaken, -kPiShortfall},
        AngleRow{"ThirdQuadrantWrapsBack", -1, -1, std::atan(-1.0 / -1.0) + kPiTaken - kTwoPiTaken,
                 kPiShortfall},
        // atan(-0) + pi: the result is +3.1415926535, never its negative.
        AngleRow{"NegativeAxisIsPlusPi", 0, -1, std::atan(0.0 / -1.0) + kPiTaken, -kPiShortfall},
        // 3.1415926535 + 1e-17 rounds back to 3.1415926535, which is not above it, so
        // this direction just below the negative axis is not wrapped.
        AngleRow{"EqualToPiNotWrapped", -1e-17, -1, kPiTaken, std::nullopt},
        AngleRow{"JustAbovePiWrapped", -1e-15, -1,
                 std::atan(-1e-15 / -1.0) + kPiTaken - kTwoPiTaken, std::nullopt},
        // Guard, |b| <= 0.001: +-pi/2 by the sign of a alone, 0 for a = 0.
        AngleRow{"PositiveSineOnAxis", 1, 0, kPiTaken / 2, -kPiShortfall / 2},
        AngleRow{"NegativeSineOnAxis", -1, 0, -kPiTaken / 2, kPiShortfall / 2},
        AngleRow{"ZeroVector", 0, 0, 0.0, std::nullopt},
        AngleRow{"TinyPositiveSine", 1e-300, 0, kPiTaken / 2, std::nullopt},
        AngleRow{"GuardAtPlusThousandth", 0.001, 0.001, kPiTaken / 2, std::nullopt},
        AngleRow{"GuardAtPlusThousandthNegativeSine", -2, 0.001, -kPiTaken / 2, std::nullopt},
        AngleRow{"GuardAtMinusThousandth", 1, -0.001, kPiTaken / 2, std::nullopt},
        // Pointing along the negative axis, yet inside the guard with a = 0.
        AngleRow{"GuardAtMinusThousandthZeroSine", 0, -0.001, 0.0, std::nullopt},
        AngleRow{"JustPastGuard", 0.001, kJustOverThousandth,
                 std::atan(0.001 / kJustOverThousandth), std::nullopt},
        AngleRow{"JustPastNegativeGuard", 1, kJustUnderMinusThousandth,
                 std::atan(1.0 / kJustUnderMinusThousandth) + kPiTaken, -kPiShortfall},
        // The float 0.001f is 0.0010000000475 when widened: past the guard.
        AngleRow{"WidenedFloatThousandthPastGuard", double{0.001f}, double{0.001f}, std::atan(1.0),
                 0.0}),
    RowName{});

// ---------------------------------------------------------------------------------------
// PointInShape over shapes given by absolute vertices with current boxes.

struct ContainmentRow {
    std::string name;
    std::vector<PointF> vertices;
    PointF point;
    bool inside;
};

class PointInShapeTest : public testing::TestWithParam<ContainmentRow> {};

TEST_P(PointInShapeTest, ClosedNonzeroWinding) {
    const ContainmentRow& row = GetParam();
    EXPECT_EQ(PointInShape(row.point, ShapeFromVertices(row.vertices)), row.inside);
}

const std::vector<PointF> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<PointF> kSquareReversed{{0, 10}, {10, 10}, {10, 0}, {0, 0}};
const std::vector<PointF> kTriangle{{0, 0}, {10, 0}, {0, 10}};
const std::vector<PointF> kNotchedPentagon{{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
const std::vector<PointF> kArrow{{0, 0}, {10, 5}, {0, 10}, {3, 5}};
const std::vector<PointF> kBowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
// A regular pentagon's corners joined to the next but one; the middle is wound twice.
const std::vector<PointF> kPentagram{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
const std::vector<PointF> kCollinear{{0, 0}, {5, 5}, {10, 10}};

INSTANTIATE_TEST_SUITE_P(
    Rows, PointInShapeTest,
    testing::Values(
        ContainmentRow{"SquareMiddle", kSquare, {5, 5}, true},
        ContainmentRow{"SquareReversedMiddle", kSquareReversed, {5, 5}, true},
        ContainmentRow{"SquareOnEdge", kSquare, {10, 5}, true},
        ContainmentRow{"SquareReversedOnEdge", kSquareReversed, {10, 5}, true},
        ContainmentRow{"SquareOnFirstVertex", kSquare, {0, 0}, true},
        ContainmentRow{"SquareOnOppositeCorner", kSquare, {10, 10}, true},
        ContainmentRow{"SquareOutsideBox", kSquare, {15, 5}, false},
        ContainmentRow{"SquareJustOutsideBox", kSquare, {std::nextafter(10.0f, 11.0f), 5}, false},
        ContainmentRow{"TriangleInside", kTriangle, {2, 2}, true},
        ContainmentRow{"TriangleOnSlantedEdge", kTriangle, {5, 5}, true},
        ContainmentRow{"TriangleNearCornerOutside", kTriangle, {9, 9}, false},
        ContainmentRow{"TriangleBoxCornerOutside", kTriangle, {10, 10}, false},
        // No tolerance around an edge: just off it is decided by the angle sum.
        ContainmentRow{"TriangleJustInsideSlantedEdge", kTriangle, {5, 4.9999f}, true},
        ContainmentRow{"TriangleJustOutsideSlantedEdge", kTriangle, {5, 5.0001f}, false},
        ContainmentRow{
            "TriangleOneStepInsideSlantedEdge", kTriangle, {5, std::nextafter(5.0f, 0.0f)}, true},
        ContainmentRow{"TriangleOneStepOutsideSlantedEdge",
                       kTriangle,
                       {5, std::nextafter(5.0f, 10.0f)},
                       false},
        ContainmentRow{"NotchMiddleOutside", kNotchedPentagon, {5, 8}, false},
        ContainmentRow{"NotchSideOutside", kNotchedPentagon, {2, 9}, false},
        ContainmentRow{"NotchedPentagonInside", kNotchedPentagon, {5, 2}, true},
        ContainmentRow{"NotchedPentagonOnNotchEdge", kNotchedPentagon, {7.5f, 7.5f}, true},
        ContainmentRow{"NotchedPentagonOnNotchVertex", kNotchedPentagon, {5, 5}, true},
        // On the line of the edge (10, 10)-(5, 5) beyond its end: c = 0, d > 0, not a
        // border hit; the angle sum finds it inside.
        ContainmentRow{"OnEdgeLineBeyondItsEnd", kNotchedPentagon, {2, 2}, true},
        // On the line of the edge (0, 10)-(3, 5) beyond its end, outside the arrow: c = 0
        // and d > 0 is no border hit.
        ContainmentRow{"OnEdgeLineBeyondItsEndOutside", kArrow, {6, 0}, false},
        ContainmentRow{"ArrowInside", kArrow, {4, 5}, true},
        ContainmentRow{"BowTieLobe", kBowTie, {2, 5}, true},
        ContainmentRow{"BowTieOtherLobe", kBowTie, {8, 5}, true},
        ContainmentRow{"BowTieBetweenLobes", kBowTie, {5, 2}, false},
        ContainmentRow{"BowTieCrossing", kBowTie, {5, 5}, true},
        ContainmentRow{"PentagramMiddleWoundTwice", kPentagram, {50, 50}, true},
        ContainmentRow{"PentagramPoint", kPentagram, {50, 10}, true},
        ContainmentRow{"PentagramBetweenPoints", kPentagram, {10, 80}, false},
        ContainmentRow{"CollinearOnFirstSegment", kCollinear, {2, 2}, true},
        ContainmentRow{"CollinearOnLastVertex", kCollinear, {10, 10}, true},
        ContainmentRow{"CollinearOnMiddleVertex", kCollinear, {5, 5}, true},
        ContainmentRow{"CollinearOffTheLine", kCollinear, {3, 2}, false},
        ContainmentRow{"NoVertices", {}, {0, 0}, false},
        ContainmentRow{"OneVertexOwnPoint", {{3, 3}}, {3, 3}, false},
        ContainmentRow{"TwoVerticesOwnPoint", {{0, 0}, {10, 10}}, {0, 0}, false},
        ContainmentRow{"TwoVerticesMidpoint", {{0, 0}, {10, 10}}, {5, 5}, false}),
    RowName{});

// Absolute vertices are Position + Vertices[i].
TEST(PointInShape, UsesPositionPlusRelativeVertices) {
    Shape shape;
    shape.Vertices = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    shape.VertexCount = 4;
    shape.Position = {105, 205};
    UpdateBounds(shape);
    EXPECT_TRUE(PointInShape({105, 205}, shape));
    EXPECT_TRUE(PointInShape({100, 200}, shape));
    EXPECT_TRUE(PointInShape({110, 203}, shape));
    EXPECT_FALSE(PointInShape({111, 205}, shape));
    EXPECT_FALSE(PointInShape({5, 5}, shape));
}

// The stored box is trusted: after the outline moved 20 pixels without a new
// UpdateBounds, a point in its new place is outside the stored box, and a point in its
// old place is inside the box but wound 0 times.
struct StaleBoxRow {
    std::string name;
    PointF moved;
};

class PointInShapeStaleBoxTest : public testing::TestWithParam<StaleBoxRow> {};

TEST_P(PointInShapeStaleBoxTest, TrustsTheStoredBox) {
    const StaleBoxRow& row = GetParam();
    Shape shape = ShapeFromVertices(kSquare);
    shape.Position = row.moved;
    const PointF newMiddle{5 + row.moved.x, 5 + row.moved.y};
    EXPECT_FALSE(PointInShape(newMiddle, shape));
    EXPECT_FALSE(PointInShape({5, 5}, shape));
    UpdateBounds(shape);
    EXPECT_TRUE(PointInShape(newMiddle, shape));
}

INSTANTIATE_TEST_SUITE_P(Rows, PointInShapeStaleBoxTest,
                         testing::Values(StaleBoxRow{"MovedRight", {20, 0}},
                                         StaleBoxRow{"MovedLeft", {-20, 0}},
                                         StaleBoxRow{"MovedDown", {0, 20}},
                                         StaleBoxRow{"MovedUp", {0, -20}}),
                         RowName{});

// ---------------------------------------------------------------------------------------
// The threshold |sum| > 0.1f, strict and in float.
//
// Triangle (100, -h), (0, 0), (100, h) and a point 5e-6 from its apex, outside it. The
// two edges at the apex have dot products within 0.001, so the guard turns them into
// quarter turns of opposite sign; what remains is the angle of the far edge, about
// -2 atan(h / 100), and h is chosen to put the float sum exactly on -0.1f or one step
// beyond.

// The walk's float sum of angles, for a point on no edge and a shape at Position (0, 0).
float AngleSum(const PointF& point, const std::vector<PointF>& vertices) {
    const std::size_t n = vertices.size();
    float sum = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        const PointF from = SubtractPoints(vertices[k], point);
        const PointF to = SubtractPoints(vertices[(k + 1) % n], point);
        sum = static_cast<float>(double{sum} +
                                 SignedAngle(CrossProduct(from, to), DotProduct(from, to)));
    }
    return sum;
}

struct SumRow {
    std::string name;
    float h;
    float expectedSum;
    bool inside;
};

class AngleSumThresholdTest : public testing::TestWithParam<SumRow> {};

TEST_P(AngleSumThresholdTest, InsideOnlyAboveOneTenth) {
    const SumRow& row = GetParam();
    const PointF point{1e-6f, 5e-6f};
    const std::vector<PointF> vertices{{100, -row.h}, {0, 0}, {100, row.h}};
    ASSERT_EQ(Bits(AngleSum(point, vertices)), Bits(row.expectedSum));
    EXPECT_EQ(PointInShape(point, ShapeFromVertices(vertices)), row.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AngleSumThresholdTest,
    testing::Values(
        // |sum| equal to 0.1f is not above it (though it is above the double 0.1).
        SumRow{"SumAtOneTenth", 0x1.40444cp+2f, -0.1f, false},
        SumRow{"SumOneStepAboveOneTenth", 0x1.40444ep+2f, -std::nextafter(0.1f, 1.0f), true}),
    RowName{});

// ---------------------------------------------------------------------------------------
// A VertexCount outside the storage: held to it, never read beyond.

struct BrokenCountRow {
    std::string name;
    std::int32_t vertexCount;
    PointF point;
    bool inside;
};

class PointInShapeBrokenCountTest : public testing::TestWithParam<BrokenCountRow> {};

TEST_P(PointInShapeBrokenCountTest, GivesADefinedAnswer) {
    const BrokenCountRow& row = GetParam();
    Shape shape = ShapeFromVertices(kSquare);
    shape.VertexCount = row.vertexCount;
    EXPECT_EQ(PointInShape(row.point, shape), row.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PointInShapeBrokenCountTest,
    testing::Values(BrokenCountRow{"PastStorageUsesStored", 9, {5, 5}, true},
                    BrokenCountRow{"PastStorageOutside", 9, {15, 5}, false},
                    BrokenCountRow{
                        "FarPastStorage", std::numeric_limits<std::int32_t>::max(), {5, 5}, true},
                    BrokenCountRow{"NegativeContainsNothing", -1, {5, 5}, false},
                    BrokenCountRow{"MostNegativeContainsNothing",
                                   std::numeric_limits<std::int32_t>::min(),
                                   {5, 5},
                                   false}),
    RowName{});

}  // namespace
