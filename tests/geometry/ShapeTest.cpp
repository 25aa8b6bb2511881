// SPDX-License-Identifier: MIT
// The Shape record's upkeep: UsedVertexCount, CenterShape and UpdateBounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/geometry/GeometryTestSupport.h"

using namespace shapes;

namespace {

// Compares through Bits and not with float equality, so a result one rounding step away fails, and
// so does a -0 where 0 is expected. Both checks are non-fatal, so a failure in x still lets y be
// reported.
void ExpectSameBits(const PointF& actual, const PointF& expected) {
    EXPECT_EQ(Bits(actual.x), Bits(expected.x)) << "x: " << actual.x << " vs " << expected.x;
    EXPECT_EQ(Bits(actual.y), Bits(expected.y)) << "y: " << actual.y << " vs " << expected.y;
}

// Takes the count apart from the vertex list so that a row can make the two disagree: negative,
// short of the storage or past it.
Shape MakeShape(PointF position, std::vector<PointF> vertices, std::int32_t vertexCount) {
    Shape shape;
    shape.Vertices = std::move(vertices);
    shape.Position = position;
    shape.VertexCount = vertexCount;
    // Bounds that fit none of the outlines here. A test that finds them afterwards knows the
    // routine did not write them; the expectations below repeat these numbers, so change them
    // together.
    shape.BoundsMin = {-1.5f, -2.5f};
    shape.BoundsMax = {3.5f, 4.5f};
    shape.FillColor = 0x00336699;
    return shape;
}

// ---------------------------------------------------------------------------------------
// UsedVertexCount: VertexCount held to [0, stored vertices].

struct UsedCountRow {
    std::string name;
    std::int32_t vertexCount;
    std::int32_t expected;
};

class UsedVertexCountTest : public testing::TestWithParam<UsedCountRow> {};

// Three vertices are stored in each row and the count alone varies, so the expected value runs
// from 0 to 3.
TEST_P(UsedVertexCountTest, HoldsTheCountToTheStoredVertices) {
    const UsedCountRow& row = GetParam();
    const Shape shape = MakeShape({}, {{0, 0}, {10, 0}, {0, 10}}, row.vertexCount);
    EXPECT_EQ(UsedVertexCount(shape), row.expected);
}

// The rows step just past both ends of the range (-1 and 4) and then go to the limits of int32,
// where arithmetic on the count before it is clamped could overflow.
INSTANTIATE_TEST_SUITE_P(
    Rows, UsedVertexCountTest,
    testing::Values(UsedCountRow{"Zero", 0, 0}, UsedCountRow{"FewerThanStored", 2, 2},
                    UsedCountRow{"AllStored", 3, 3}, UsedCountRow{"OnePastStorage", 4, 3},
                    UsedCountRow{"FarPastStorage", std::numeric_limits<std::int32_t>::max(), 3},
                    UsedCountRow{"MinusOne", -1, 0},
                    UsedCountRow{"MostNegative", std::numeric_limits<std::int32_t>::min(), 0}),
    RowName{});

// With nothing stored the upper limit is itself 0, so a count of 5 must come down to 0 and not
// lead to a read.
TEST(UsedVertexCount, EmptyStorageGivesZeroWhateverTheCount) {
    EXPECT_EQ(UsedVertexCount(MakeShape({}, {}, 5)), 0);
}

// ---------------------------------------------------------------------------------------
// CenterShape.

// The mean as the routine is defined: terms v / n formed in double, added to a float
// running value that is rounded after every addition.
PointF MeanOfTerms(const std::vector<PointF>& vertices, std::int32_t n) {
    // The loop relies on a default PointF being (0, 0); with n = 0 that start value is returned as
    // it is.
    PointF mean;
    for (std::int32_t i = 0; i < n; ++i) {
        const PointF& v = vertices[static_cast<std::size_t>(i)];
        // The cast on each pass is the point. For x = 0, 14, 27 and n = 3 the running value is 0,
        // then 4.6666665; adding 9 lands halfway between two floats and ties to the even one,
        // 13.666666. Keeping the running value in double would give 13.666667.
        mean.x = static_cast<float>(double{mean.x} + double{v.x} / n);
        mean.y = static_cast<float>(double{mean.y} + double{v.y} / n);
    }
    return mean;
}

// The plain alternative: sum first, divide once.
PointF MeanOfSum(const std::vector<PointF>& vertices, std::int32_t n) {
    double x = 0;
    double y = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        x += vertices[static_cast<std::size_t>(i)].x;
        y += vertices[static_cast<std::size_t>(i)].y;
    }
    // Needs n above 0, since 0.0 / 0 is NaN. Each CenterRow has at least one vertex in use, so the
    // division is defined there.
    return {static_cast<float>(x / n), static_cast<float>(y / n)};
}

struct CenterRow {
    std::string name;
    PointF position;
    std::vector<PointF> vertices;
    std::int32_t vertexCount;
    // Whether summing first and dividing once would give another mean, per coordinate.
    bool sumThenDivideDiffersX;
    bool sumThenDivideDiffersY;
};

class CenterShapeTest : public testing::TestWithParam<CenterRow> {};

// Position must go up by the mean and the vertices in use down by the same mean, so the outline
// stays where it was apart from rounding. The expected values come from the untouched row, not
// from the shape being changed.
TEST_P(CenterShapeTest, MovesPositionToTheMeanOfTerms) {
    const CenterRow& row = GetParam();
    Shape shape = MakeShape(row.position, row.vertices, row.vertexCount);
    // The clamp is written out here and does not call UsedVertexCount, so the expectation does not
    // depend on that routine. In CountPastStorage it brings 9 down to 3.
    const auto n = std::clamp(row.vertexCount, 0, static_cast<std::int32_t>(row.vertices.size()));
    const PointF mean = MeanOfTerms(row.vertices, n);
    const PointF sumMean = MeanOfSum(row.vertices, n);
    // These two lines check the row, not CenterShape: they confirm that its data does or does not
    // separate the two ways of averaging. Without rows where the flags are true, a CenterShape
    // that summed first and divided once could pass.
    EXPECT_EQ(Bits(sumMean.x) != Bits(mean.x), row.sumThenDivideDiffersX);
    EXPECT_EQ(Bits(sumMean.y) != Bits(mean.y), row.sumThenDivideDiffersY);

    CenterShape(shape);

    ExpectSameBits(shape.Position, AddPoints(row.position, mean));
    ASSERT_EQ(shape.Vertices.size(), row.vertices.size());
    for (std::size_t i = 0; i < row.vertices.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        // Vertices from n on must keep their exact bits. In OnlyVerticesInUse the first three
        // average to (10, 10) and move by that, while (1000, 1000) and (-5, 7) stay.
        const bool inUse = i < static_cast<std::size_t>(n);
        ExpectSameBits(shape.Vertices[i],
                       inUse ? SubtractPoints(row.vertices[i], mean) : row.vertices[i]);
    }
    // The clamped count is not written back: CountPastStorage still holds 9 afterwards.
    EXPECT_EQ(shape.VertexCount, row.vertexCount);
    // CenterShape leaves the stored box alone, so a caller that wants a current box has to call
    // UpdateBounds itself.
    ExpectSameBits(shape.BoundsMin, {-1.5f, -2.5f});
    ExpectSameBits(shape.BoundsMax, {3.5f, 4.5f});
    EXPECT_EQ(shape.FillColor, 0x00336699);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CenterShapeTest,
    testing::Values(
        CenterRow{"Square", {0, 0}, {{10, 10}, {100, 10}, {100, 100}, {10, 100}}, 4, false, false},
        // The thirds round on every addition yet land where one division would.
        CenterRow{"TriangleWithThirds", {0, 0}, {{50, 50}, {200, 10}, {30, 10}}, 3, false, false},
        // Here the rounding after each addition shows: 13.666666 and 27.666668, where
        // dividing the sum once gives 13.666667 and 27.666666.
        CenterRow{"TriangleWhereTermsRoundDifferently",
                  {0, 0},
                  {{0, 0}, {14, 35}, {27, 48}},
                  3,
                  true,
                  true},
        CenterRow{"OneVertex", {1, 1}, {{7, -2}}, 1, false, false},
        CenterRow{
            "OffsetPosition", {0.5f, -0.25f}, {{50, 50}, {200, 10}, {30, 10}}, 3, false, false},
        // Elements from VertexCount on are neither averaged nor moved.
        CenterRow{"OnlyVerticesInUse",
                  {0, 0},
                  {{0, 0}, {30, 0}, {0, 30}, {1000, 1000}, {-5, 7}},
                  3,
                  false,
                  false},
        // A count beyond the storage is held to it.
        CenterRow{"CountPastStorage", {0, 0}, {{0, 0}, {14, 35}, {27, 48}}, 9, true, true}),
    RowName{});

// Checks against literals, without MeanOfTerms. The x terms 2.5, 25, 25 and 2.5 add up to 55 with
// no rounding, so the result is exact.
TEST(CenterShape, SquareLandsOnItsMiddle) {
    Shape shape = MakeShape({0, 0}, {{10, 10}, {100, 10}, {100, 100}, {10, 100}}, 4);
    CenterShape(shape);
    ExpectSameBits(shape.Position, {55, 55});
    const std::vector<PointF> expected{{-45, -45}, {45, -45}, {45, 45}, {-45, 45}};
    EXPECT_EQ(shape.Vertices, expected);
}

TEST(CenterShape, OneVertexMovesPositionOntoIt) {
    Shape shape = MakeShape({1, 1}, {{7, -2}}, 1);
    CenterShape(shape);
    ExpectSameBits(shape.Position, {8, -1});
    // The mean of one vertex is the vertex, and 7 - 7 gives +0, which the bitwise comparison
    // requires.
    ExpectSameBits(shape.Vertices[0], {0, 0});
}

struct NoVertexRow {
    std::string name;
    std::vector<PointF> vertices;
    std::int32_t vertexCount;
};

class CenterShapeWithoutVerticesTest : public testing::TestWithParam<NoVertexRow> {};

// Position starts at (3, 4), away from zero, so a routine that reset it or added a NaN from
// dividing by zero would be noticed.
TEST_P(CenterShapeWithoutVerticesTest, ChangesNothing) {
    const NoVertexRow& row = GetParam();
    Shape shape = MakeShape({3, 4}, row.vertices, row.vertexCount);
    const Shape before = shape;
    CenterShape(shape);
    EXPECT_EQ(shape.Vertices, before.Vertices);
    ExpectSameBits(shape.Position, before.Position);
    EXPECT_EQ(shape.VertexCount, before.VertexCount);
}

// Four ways to have no vertex in use: a count of zero with and without storage, a negative count,
// and a positive count with empty storage.
INSTANTIATE_TEST_SUITE_P(Rows, CenterShapeWithoutVerticesTest,
                         testing::Values(NoVertexRow{"NoStorage", {}, 0},
                                         NoVertexRow{"CountZero", {{5, 5}, {20, 5}}, 0},
                                         NoVertexRow{"CountNegative", {{5, 5}, {20, 5}}, -2},
                                         NoVertexRow{"CountWithoutStorage", {}, 3}),
                         RowName{});

// The centred corners give x terms -11.25, 11.25, 11.25 and -11.25, which cancel exactly, so the
// second call moves nothing. The test makes no such promise for outlines whose mean rounds.
TEST(CenterShape, SecondFinishKeepsACentredSquare) {
    Shape shape = MakeShape({0, 0}, {{10, 10}, {100, 10}, {100, 100}, {10, 100}}, 4);
    CenterShape(shape);
    const Shape once = shape;
    CenterShape(shape);
    EXPECT_EQ(shape.Vertices, once.Vertices);
    ExpectSameBits(shape.Position, once.Position);
}

// ---------------------------------------------------------------------------------------
// UpdateBounds.

struct BoundsRow {
    std::string name;
    PointF position;
    // Relative to position, while the expected corners below are absolute: in CentredSquare, -45 +
    // 55 gives 10 and 45 + 55 gives 100.
    std::vector<PointF> vertices;
    std::int32_t vertexCount;
    PointF expectedMin;
    PointF expectedMax;
};

class UpdateBoundsTest : public testing::TestWithParam<BoundsRow> {};

// The box is the one thing UpdateBounds may change among the fields checked here; vertices,
// position and count must come back as the row gave them.
TEST_P(UpdateBoundsTest, TakesExtremesOfTheVerticesInUse) {
    const BoundsRow& row = GetParam();
    Shape shape = MakeShape(row.position, row.vertices, row.vertexCount);
    UpdateBounds(shape);
    ExpectSameBits(shape.BoundsMin, row.expectedMin);
    ExpectSameBits(shape.BoundsMax, row.expectedMax);
    EXPECT_EQ(shape.Vertices, row.vertices);
    ExpectSameBits(shape.Position, row.position);
    EXPECT_EQ(shape.VertexCount, row.vertexCount);
}

// MakeShape leaves the bounds at (-1.5, -2.5) and (3.5, 4.5); rows without vertices in
// use must keep them.
INSTANTIATE_TEST_SUITE_P(
    Rows, UpdateBoundsTest,
    testing::Values(
        BoundsRow{"Square",
                  {0, 0},
                  {{10, 10}, {100, 10}, {100, 100}, {10, 100}},
                  4,
                  {10, 10},
                  {100, 100}},
        BoundsRow{"CentredSquare",
                  {55, 55},
                  {{-45, -45}, {45, -45}, {45, 45}, {-45, 45}},
                  4,
                  {10, 10},
                  {100, 100}},
        BoundsRow{"OneVertexGivesPosition", {8, -1}, {{0, 0}}, 1, {8, -1}, {8, -1}},
        BoundsRow{"NoVerticesKeepsOldBounds", {8, -1}, {}, 0, {-1.5f, -2.5f}, {3.5f, 4.5f}},
        BoundsRow{"CountZeroKeepsOldBounds",
                  {8, -1},
                  {{0, 0}, {50, 50}},
                  0,
                  {-1.5f, -2.5f},
                  {3.5f, 4.5f}},
        // The start values 99999 and -99999 are never passed by a coordinate beyond them.
        BoundsRow{"RelativeXAllBeyondStart",
                  {5, 0},
                  {{100000, 0}, {150000, 10}},
                  2,
                  {5 + 99999, 0},
                  {5 + 150000, 10}},
        BoundsRow{"RelativeYAllBeyondNegativeStart",
                  {0, -5},
                  {{0, -100000}, {10, -123456}},
                  2,
                  {0, -5 - 123456},
                  {10, -5 - 99999}},
        BoundsRow{"OnlyVerticesInUse",
                  {0, 0},
                  {{0, 0}, {30, 0}, {0, 30}, {1000, -1000}},
                  3,
                  {0, 0},
                  {30, 30}},
        // Position + extreme is rounded: 2^24 + 1 ties to 2^24, 2^24 + 3 ties to 2^24 + 4.
        BoundsRow{"PositionAddedWithRoundingToEven",
                  {16777216, 0},
                  {{1, 0}, {3, 1}},
                  2,
                  {16777216, 0},
                  {16777220, 1}},
        // A count beyond the storage is held to it; a negative one counts as none.
        BoundsRow{"CountPastStorage", {0, 0}, {{0, 0}, {30, 0}, {0, 30}}, 7, {0, 0}, {30, 30}},
        BoundsRow{"CountNegativeKeepsOldBounds",
                  {0, 0},
                  {{0, 0}, {30, 0}, {0, 30}},
                  -1,
                  {-1.5f, -2.5f},
                  {3.5f, 4.5f}}),
    RowName{});

// The whole life of the start-up square: entered, centred, boxed.
TEST(Shape, SquareEnteredAndFinished) {
    Shape shape;
    std::int32_t count = 0;
    for (const PointF& point :
         {PointF{10, 10}, PointF{100, 10}, PointF{100, 100}, PointF{10, 100}}) {
        // AddVertex advances count as well as storing the point; nothing else in the loop changes
        // it, and it must agree with VertexCount afterwards.
        AddVertex(shape, point.x, point.y, count);
    }
    // Fatal checks, because the centre and box expected below mean nothing unless all four corners
    // went in.
    ASSERT_EQ(count, 4);
    ASSERT_EQ(shape.VertexCount, 4);

    CenterShape(shape);
    UpdateBounds(shape);

    ExpectSameBits(shape.Position, {55, 55});
    const std::vector<PointF> relative{{-45, -45}, {45, -45}, {45, 45}, {-45, 45}};
    EXPECT_EQ(shape.Vertices, relative);
    // Centring moved the vertices to -45 and 45, yet the box is back at the entered corners
    // because UpdateBounds adds Position, here 55.
    ExpectSameBits(shape.BoundsMin, {10, 10});
    ExpectSameBits(shape.BoundsMax, {100, 100});
}

// Declaring a const Shape without an initializer compiles only while the type gives its members
// defined starting values. Entering a shape relies on them, as the test above starts from a plain
// Shape.
TEST(Shape, NewShapeIsAllZero) {
    const Shape shape;
    EXPECT_TRUE(shape.Vertices.empty());
    ExpectSameBits(shape.Position, {0, 0});
    EXPECT_EQ(shape.VertexCount, 0);
    ExpectSameBits(shape.BoundsMin, {0, 0});
    ExpectSameBits(shape.BoundsMax, {0, 0});
    EXPECT_EQ(shape.FillColor, 0);
}

}  // namespace
