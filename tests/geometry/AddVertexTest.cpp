// SPDX-License-Identifier: MIT
// Vertex entry: which points are appended, which move the previous vertex, which are
// ignored, and when the "エラー" message is raised.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "tests/geometry/GeometryTestSupport.h"

using namespace shapes;

namespace {

// Collects every message the kernel raises while it lives.
class MessageRecorder {
public:
    MessageRecorder() : sink_([this](std::string_view text) { texts_.emplace_back(text); }) {}
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    std::vector<std::string> texts_;
    ScopedMessageSink sink_;  // declared last: disconnected before texts_ goes away
};

// A shape part way through entry, with Position, bounds and colour set to values that
// AddVertex must leave alone.
Shape ShapeUnderEntry(std::vector<PointF> vertices, std::int32_t vertexCount) {
    Shape shape;
    shape.Vertices = std::move(vertices);
    shape.VertexCount = vertexCount;
    shape.Position = {7, -3};
    shape.BoundsMin = {-11, -12};
    shape.BoundsMax = {13, 14};
    shape.FillColor = 0x00FF8000;
    return shape;
}

void ExpectUntouchedFields(const Shape& shape) {
    EXPECT_EQ(shape.Position, (PointF{7, -3}));
    EXPECT_EQ(shape.BoundsMin, (PointF{-11, -12}));
    EXPECT_EQ(shape.BoundsMax, (PointF{13, 14}));
    EXPECT_EQ(shape.FillColor, 0x00FF8000);
}

void ExpectMessages(const MessageRecorder& recorder, std::size_t expected) {
    ASSERT_EQ(recorder.Texts().size(), expected);
    for (const std::string& text : recorder.Texts()) {
        EXPECT_EQ(text, "エラー");
    }
}

// ---------------------------------------------------------------------------------------
// Whole entry sequences from a new shape, count starting at 0.

struct SequenceRow {
    std::string name;
    std::vector<PointF> points;
    std::vector<PointF> expectedVertices;
    std::size_t expectedMessages;
};

class EntrySequenceTest : public testing::TestWithParam<SequenceRow> {};

TEST_P(EntrySequenceTest, KeepsTheExpectedVertices) {
    const SequenceRow& row = GetParam();
    const MessageRecorder recorder;
    Shape shape = ShapeUnderEntry({}, 0);
    std::int32_t count = 0;
    for (const PointF& point : row.points) {
        AddVertex(shape, point.x, point.y, count);
    }
    EXPECT_EQ(shape.Vertices, row.expectedVertices);
    EXPECT_EQ(count, static_cast<std::int32_t>(row.expectedVertices.size()));
    EXPECT_EQ(shape.VertexCount, count);
    ExpectUntouchedFields(shape);
    ExpectMessages(recorder, row.expectedMessages);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EntrySequenceTest,
    testing::Values(
        SequenceRow{"FirstPointTakenWithoutTest", {{3, 4}}, {{3, 4}}, 0},
        SequenceRow{"Square",
                    {{10, 10}, {100, 10}, {100, 100}, {10, 100}},
                    {{10, 10}, {100, 10}, {100, 100}, {10, 100}},
                    0},
        // Minimum distance: strictly more than 4 from the previous vertex.
        SequenceRow{"DistanceExactlyFourIgnored", {{0, 0}, {4, 0}}, {{0, 0}}, 0},
        SequenceRow{"DistanceJustOverFourAppended",
                    {{0, 0}, {std::nextafter(4.0f, 5.0f), 0}},
                    {{0, 0}, {std::nextafter(4.0f, 5.0f), 0}},
                    0},
        SequenceRow{"DiagonalOverFourAppended", {{0, 0}, {3, 3}}, {{0, 0}, {3, 3}}, 0},
        SequenceRow{"EqualToPreviousIgnored", {{0, 0}, {0, 0}}, {{0, 0}}, 0},
        SequenceRow{
            "EqualToPreviousIgnoredLater", {{0, 0}, {10, 0}, {10, 0}}, {{0, 0}, {10, 0}}, 0},
        SequenceRow{"SecondVertexByDistanceAlone", {{0, 0}, {5, 0}}, {{0, 0}, {5, 0}}, 0},
        // Straightness: |sine of the turn| below sin 5 degrees moves the previous vertex.
        SequenceRow{"StraightOnReplaces", {{0, 0}, {10, 0}, {20, 0}}, {{0, 0}, {20, 0}}, 0},
        SequenceRow{
            "StraightOnReplacesAgain", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {{0, 0}, {30, 0}}, 0},
        SequenceRow{"TurnOfFivePointSevenDegreesAppended",
                    {{0, 0}, {10, 0}, {20, 1}},
                    {{0, 0}, {10, 0}, {20, 1}},
                    0},
        SequenceRow{
            "TurnTheOtherWayAppended", {{0, 0}, {10, 0}, {20, -1}}, {{0, 0}, {10, 0}, {20, -1}}, 0},
        SequenceRow{
            "TurnOfTwoPointNineDegreesReplaces", {{0, 0}, {20, 0}, {40, 1}}, {{0, 0}, {40, 1}}, 0},
        SequenceRow{"SineJustAboveFiveDegreesAppended",
                    {{0, 0}, {100, 0}, {200, 9}},
                    {{0, 0}, {100, 0}, {200, 9}},
                    0},
        SequenceRow{"SineJustBelowFiveDegreesReplaces",
                    {{0, 0}, {100, 0}, {200, 8}},
                    {{0, 0}, {200, 8}},
                    0},
        // Only |sine| is tested: going back along the previous edge also replaces.
        SequenceRow{"DoublingBackReplaces", {{0, 0}, {10, 0}, {5, 0}}, {{0, 0}, {5, 0}}, 0},
        SequenceRow{"DoublingBackWithinFiveDegreesReplaces",
                    {{0, 0}, {100, 0}, {0, 8}},
                    {{0, 0}, {0, 8}},
                    0},
        SequenceRow{"ReturnToStartLeavesEqualVertices",
                    {{0, 0}, {10, 0}, {5, 0}, {0, 0}},
                    {{0, 0}, {0, 0}},
                    0},
        // Length product 0: the box is shown, and the new point moves the duplicate
        // vertex so that the two no longer coincide.
        SequenceRow{"CoincidentVerticesShowBoxAndReplace",
                    {{0, 0}, {10, 0}, {5, 0}, {0, 0}, {0, 10}},
                    {{0, 0}, {0, 10}},
                    1},
        SequenceRow{"EntryGoesOnAfterCoincidentVertices",
                    {{0, 0}, {10, 0}, {5, 0}, {0, 0}, {0, 10}, {10, 10}},
                    {{0, 0}, {0, 10}, {10, 10}},
                    1}),
    RowName{});

// The true distance sqrt(16 + 1e-8) exceeds 4, but it is the distance rounded to float
// that is compared, and that is exactly 4.
TEST(AddVertexDistance, ComparedAfterRoundingToFloat) {
    const PointF point{4, 1e-4f};
    ASSERT_GT(std::hypot(double{point.x}, double{point.y}), 4.0);
    ASSERT_EQ(Bits(PointDistance({0, 0}, point)), Bits(4.0f));

    Shape shape = ShapeUnderEntry({}, 0);
    std::int32_t count = 0;
    AddVertex(shape, 0, 0, count);
    AddVertex(shape, point.x, point.y, count);
    EXPECT_EQ(shape.Vertices, (std::vector<PointF>{PointF{0, 0}}));
    EXPECT_EQ(count, 1);
}

// ---------------------------------------------------------------------------------------
// Single calls on a prepared shape: storage, count and VertexCount handling.

struct CallRow {
    std::string name;
    std::vector<PointF> vertices;
    std::int32_t vertexCount;
    std::int32_t count;
    PointF point;
    std::vector<PointF> expectedVertices;
    std::int32_t expectedCount;
    std::int32_t expectedVertexCount;
    std::size_t expectedMessages;
};

class AddVertexCallTest : public testing::TestWithParam<CallRow> {};

TEST_P(AddVertexCallTest, UpdatesStorageAndCounts) {
    const CallRow& row = GetParam();
    const MessageRecorder recorder;
    Shape shape = ShapeUnderEntry(row.vertices, row.vertexCount);
    std::int32_t count = row.count;
    AddVertex(shape, row.point.x, row.point.y, count);
    EXPECT_EQ(shape.Vertices, row.expectedVertices);
    EXPECT_EQ(count, row.expectedCount);
    EXPECT_EQ(shape.VertexCount, row.expectedVertexCount);
    ExpectUntouchedFields(shape);
    ExpectMessages(recorder, row.expectedMessages);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
const std::vector<PointF> kCorner{{0, 0}, {10, 0}, {10, 10}};

INSTANTIATE_TEST_SUITE_P(
    Rows, AddVertexCallTest,
    testing::Values(
        CallRow{"FirstPointCutsStorageToOne", kCorner, 3, 0, {50, 50}, {{50, 50}}, 1, 1, 0},
        CallRow{"AppendDropsElementsBeyondCount",
                {{0, 0}, {10, 0}, {99, 99}, {98, 98}},
                4,
                2,
                {10, 10},
                {{0, 0}, {10, 0}, {10, 10}},
                3,
                3,
                0},
        CallRow{"ReplaceKeepsStorageAndCounts",
                {{0, 0}, {10, 0}, {77, 77}},
                2,
                2,
                {20, 0},
                {{0, 0}, {20, 0}, {77, 77}},
                2,
                2,
                0},
        CallRow{"ReplaceLeavesVertexCountAsItIs",
                {{0, 0}, {10, 0}},
                1,
                2,
                {20, 0},
                {{0, 0}, {20, 0}},
                2,
                1,
                0},
        CallRow{"IgnoredPointChangesNothing", kCorner, 3, 3, {12, 12}, kCorner, 3, 3, 0},
        // count, not VertexCount, picks the previous vertex and sets VertexCount.
        CallRow{"CountRulesOverVertexCount",
                kCorner,
                1,
                3,
                {0, 10},
                {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                4,
                4,
                0},
        CallRow{"CoincidentVerticesShowBoxAndReplace",
                {{3, 3}, {3, 3}},
                2,
                2,
                {3, 10},
                {{3, 3}, {3, 10}},
                2,
                2,
                1},
        // Broken counts: a negative count is taken as 0, one past the storage as the
        // number stored. Nothing outside the storage is read.
        CallRow{"NegativeCountTakenAsZero", kCorner, 3, -4, {1, 1}, {{1, 1}}, 1, 1, 0},
        CallRow{"MostNegativeCountTakenAsZero",
                kCorner,
                3,
                std::numeric_limits<std::int32_t>::min(),
                {1, 1},
                {{1, 1}},
                1,
                1,
                0},
        CallRow{"CountPastStorageTakenAsStored",
                {{0, 0}, {10, 0}},
                2,
                7,
                {10, 10},
                {{0, 0}, {10, 0}, {10, 10}},
                3,
                3,
                0},
        CallRow{"CountPastStorageIgnoredPointLeavesCount",
                {{0, 0}, {10, 0}},
                2,
                7,
                {10, 2},
                {{0, 0}, {10, 0}},
                7,
                2,
                0},
        CallRow{"CountPastEmptyStorageAppendsFirst", {}, 0, 5, {4, 4}, {{4, 4}}, 1, 1, 0},
        CallRow{"NegativeVertexCountIsOverwritten",
                {{0, 0}, {10, 0}},
                -5,
                2,
                {10, 10},
                {{0, 0}, {10, 0}, {10, 10}},
                3,
                3,
                0},
        // Points with a NaN or infinite coordinate are ignored, even as the first point.
        CallRow{"NaNXIgnored", kCorner, 3, 3, {kNaN, 0}, kCorner, 3, 3, 0},
        CallRow{"NaNYIgnored", kCorner, 3, 3, {0, kNaN}, kCorner, 3, 3, 0},
        CallRow{"InfiniteXIgnored", kCorner, 3, 3, {kInf, 0}, kCorner, 3, 3, 0},
        CallRow{"NegativeInfiniteYIgnored", kCorner, 3, 3, {0, -kInf}, kCorner, 3, 3, 0},
        CallRow{"NaNFirstPointIgnored", kCorner, 3, 0, {kNaN, kNaN}, kCorner, 0, 3, 0},
        CallRow{"InfiniteFirstPointIgnored", {}, 0, 0, {kInf, 1}, {}, 0, 0, 0},
        CallRow{"NaNSecondPointIgnored", {{1, 1}}, 1, 1, {kNaN, 1}, {{1, 1}}, 1, 1, 0}),
    RowName{});

// ---------------------------------------------------------------------------------------
// The degenerate-corner box: m = L1 * L2 rounded to float, compared strictly with 0.1f.
// Vertices (x0, 0) then (0, 0), point (0, y): L2 = x0, L1 = y, and the path turns by
// 90 degrees, so after the box the point is appended.

struct LengthProductRow {
    std::string name;
    float x0;
    float y;
    float expectedProduct;
    bool boxShown;
};

class LengthProductTest : public testing::TestWithParam<LengthProductRow> {};

TEST_P(LengthProductTest, ShowsTheBoxBelowOneTenthThenAppends) {
    const LengthProductRow& row = GetParam();
    const PointF previous{0, 0};
    const PointF point{0, row.y};
    const float product = static_cast<float>(double{PointDistance(previous, point)} *
                                             double{PointDistance({row.x0, 0}, previous)});
    ASSERT_EQ(Bits(product), Bits(row.expectedProduct));

    const MessageRecorder recorder;
    Shape shape = ShapeUnderEntry({{row.x0, 0}, previous}, 2);
    std::int32_t count = 2;
    AddVertex(shape, point.x, point.y, count);

    ExpectMessages(recorder, row.boxShown ? 1 : 0);
    const std::vector<PointF> appended{{row.x0, 0}, previous, point};
    EXPECT_EQ(shape.Vertices, appended);
    EXPECT_EQ(count, 3);
}

const float kBelowTenth = std::nextafter(0.1f, 0.0f);

INSTANTIATE_TEST_SUITE_P(
    Rows, LengthProductTest,
    testing::Values(
        // 4.5 * 11930464 * 2^-29 is exactly the float below 0.1f.
        LengthProductRow{"JustBelowOneTenth", 11930464 * 0x1p-29f, 4.5f, kBelowTenth, true},
        // 4.5 * 11930465 * 2^-29 = 0.1000000024 rounds to 0.1f: not below.
        LengthProductRow{"RoundsToOneTenth", 11930465 * 0x1p-29f, 4.5f, 0.1f, false},
        // The exact product 0.09999999998 is below 0.1, but m rounds to 0.1f.
        LengthProductRow{"BelowOneTenthBeforeRounding", 0x1.980198p-6f, 4.015625f, 0.1f, false},
        // 5 * 0.02f lies exactly halfway between kBelowTenth and 0.1f; the tie goes to
        // the even kBelowTenth.
        LengthProductRow{"TieRoundsBelowOneTenth", 0.02f, 5.0f, kBelowTenth, true},
        LengthProductRow{"WellAboveOneTenth", 1.0f, 5.0f, 5.0f, false}),
    RowName{});

// ---------------------------------------------------------------------------------------
// The straightness test: q = c / m rounded to float against the 5-degree sine.
// Vertices (-8, 0) then (0, 0), point (u, v): q = v / |(u, v)| up to rounding.

TEST(StraightTurnSine, IsTheFloatOfTheFiveDegreeSine) {
    EXPECT_EQ(Bits(3.1415926535 / 36), Bits(0.08726646259722222));
    EXPECT_EQ(Bits(StraightTurnSine()), Bits(static_cast<float>(std::sin(0.08726646259722222))));
    // The quoted decimal 0.087155744 names the same float; it lies above the double sine.
    EXPECT_EQ(Bits(StraightTurnSine()), Bits(0.087155744f));
    EXPECT_GT(double{StraightTurnSine()}, std::sin(0.08726646259722222));
}

struct TurnSineRow {
    std::string name;
    float u;
    float v;
    float expectedSine;
    // Whether v / |(u, v)| in full precision lies below the float threshold.
    bool trueSineBelowThreshold;
    bool appended;
};

class TurnSineTest : public testing::TestWithParam<TurnSineRow> {};

TEST_P(TurnSineTest, AppendsFromTheFiveDegreeSineUp) {
    const TurnSineRow& row = GetParam();
    const PointF beforePrevious{-8, 0};
    const PointF previous{0, 0};
    const PointF point{row.u, row.v};
    const float product = static_cast<float>(double{PointDistance(previous, point)} *
                                             double{PointDistance(beforePrevious, previous)});
    const float cross =
        CrossProduct(SubtractPoints(beforePrevious, previous), SubtractPoints(previous, point));
    const float sine = static_cast<float>(double{cross} / double{product});
    ASSERT_EQ(Bits(sine), Bits(row.expectedSine));
    const double trueSine = std::fabs(double{row.v}) / std::hypot(double{row.u}, double{row.v});
    ASSERT_EQ(trueSine < double{StraightTurnSine()}, row.trueSineBelowThreshold);

    const MessageRecorder recorder;
    Shape shape = ShapeUnderEntry({beforePrevious, previous}, 2);
    std::int32_t count = 2;
    AddVertex(shape, point.x, point.y, count);

    const std::vector<PointF> expected = row.appended
                                             ? std::vector<PointF>{beforePrevious, previous, point}
                                             : std::vector<PointF>{beforePrevious, point};
    EXPECT_EQ(shape.Vertices, expected);
    EXPECT_EQ(count, row.appended ? 3 : 2);
    ExpectMessages(recorder, 0);
}

const float kSine = 0.087155744f;
const float kBelowSine = std::nextafter(0.087155744f, 0.0f);

INSTANTIATE_TEST_SUITE_P(
    Rows, TurnSineTest,
    testing::Values(
        TurnSineRow{"AtFiveDegreeSine", 0x1.6dc2fcp+3f, 1, kSine, false, true},
        TurnSineRow{"AtFiveDegreeSineTurningTheOtherWay", 0x1.6dc2fcp+3f, -1, -kSine, false, true},
        TurnSineRow{"JustBelowFiveDegreeSine", 0x1.6dc2fep+3f, 1, kBelowSine, true, false},
        // The true sine is 4e-9 below the threshold; q rounds up onto it.
        TurnSineRow{"RoundsUpToFiveDegreeSine", 0x1.400a9ep+4f, 1.75f, kSine, true, true}),
    RowName{});

}  // namespace
