// SPDX-License-Identifier: MIT
// Vector operations on PointF: the values, and where each result is rounded to float.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/geometry/GeometryTestSupport.h"

using namespace shapes;

namespace {

// 1 + 2^-12: its square 1 + 2^-11 + 2^-24 lies exactly halfway between two floats.
constexpr float kOnePlus = 1.0f + 0x1p-12f;

// ---------------------------------------------------------------------------------------
// AddPoints and SubtractPoints: each component rounded to float, ties to even.

struct ComponentRow {
    std::string name;
    PointF a;
    PointF b;
    PointF expected;
};

class AddPointsTest : public testing::TestWithParam<ComponentRow> {};

TEST_P(AddPointsTest, RoundsEachComponentToNearestEven) {
    const ComponentRow& row = GetParam();
    const PointF sum = AddPoints(row.a, row.b);
    EXPECT_EQ(Bits(sum.x), Bits(row.expected.x));
    EXPECT_EQ(Bits(sum.y), Bits(row.expected.y));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AddPointsTest,
    testing::Values(ComponentRow{"Integers", {1, -2}, {3, 4}, {4, 2}},
                    // 1 + 2^-24 is halfway between 1 (even) and 1 + 2^-23.
                    // 1 + 3 * 2^-24 is halfway between 1 + 2^-23 and 1 + 2^-22 (even).
                    ComponentRow{"TiesGoToEven",
                                 {1.0f, 1.0f + 0x1p-23f},
                                 {0x1p-24f, 0x1p-24f},
                                 {1.0f, 1.0f + 0x1p-22f}},
                    // 2^24 + 1 is not a float; the tie goes to 2^24.
                    ComponentRow{"BeyondTwoToTheTwentyFour",
                                 {16777216.0f, -16777216.0f},
                                 {1.0f, -1.0f},
                                 {16777216.0f, -16777216.0f}}),
    RowName{});

class SubtractPointsTest : public testing::TestWithParam<ComponentRow> {};

TEST_P(SubtractPointsTest, RoundsEachComponentToNearestEven) {
    const ComponentRow& row = GetParam();
    const PointF difference = SubtractPoints(row.a, row.b);
    EXPECT_EQ(Bits(difference.x), Bits(row.expected.x));
    EXPECT_EQ(Bits(difference.y), Bits(row.expected.y));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SubtractPointsTest,
    testing::Values(ComponentRow{"Integers", {1, -2}, {3, 4}, {-2, -6}},
                    // 1 - 2^-25 is halfway between 1 - 2^-24 and 1 (even).
                    // 1 + 3 * 2^-24 is halfway between 1 + 2^-23 and 1 + 2^-22 (even).
                    ComponentRow{"TiesGoToEven",
                                 {1.0f, 1.0f + 0x1p-22f},
                                 {0x1p-25f, 0x1p-24f},
                                 {1.0f, 1.0f + 0x1p-22f}},
                    ComponentRow{"EqualPointsGivePositiveZero", {7, -7}, {7, -7}, {0, 0}}),
    RowName{});

// ---------------------------------------------------------------------------------------
// DotProduct, CrossProduct, PointDistance: formed in double, rounded once at the end.

struct ScalarRow {
    std::string name;
    PointF a;
    PointF b;
    float expected;
    // Whether evaluating in float, rounding every step, gives another result.
    bool floatStepsDiffer;
};

// The expressions as written out for each operation: double from the float operands,
// one rounding to float.
float DoubleThenRoundDot(const PointF& a, const PointF& b) {
    return static_cast<float>(double{a.x} * double{b.x} + double{a.y} * double{b.y});
}
float DoubleThenRoundCross(const PointF& a, const PointF& b) {
    return static_cast<float>(double{a.x} * double{b.y} - double{a.y} * double{b.x});
}
float DoubleThenRoundDistance(const PointF& a, const PointF& b) {
    const double dx = double{a.x} - double{b.x};
    const double dy = double{a.y} - double{b.y};
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The same expressions with every intermediate held in a float.
float FloatStepsDot(const PointF& a, const PointF& b) {
    const float xx = a.x * b.x;
    const float yy = a.y * b.y;
    return xx + yy;
}
float FloatStepsCross(const PointF& a, const PointF& b) {
    const float xy = a.x * b.y;
    const float yx = a.y * b.x;
    return xy - yx;
}
// Differences rounded to float before squaring; the rest in double.
float FloatDifferencesDistance(const PointF& a, const PointF& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return static_cast<float>(std::sqrt(double{dx} * dx + double{dy} * dy));
}

class DotProductTest : public testing::TestWithParam<ScalarRow> {};

TEST_P(DotProductTest, RoundsOnceFromDouble) {
    const ScalarRow& row = GetParam();
    ASSERT_EQ(Bits(DoubleThenRoundDot(row.a, row.b)), Bits(row.expected));
    EXPECT_EQ(Bits(DotProduct(row.a, row.b)), Bits(row.expected));
    EXPECT_EQ(Bits(FloatStepsDot(row.a, row.b)) != Bits(row.expected), row.floatStepsDiffer);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DotProductTest,
    testing::Values(ScalarRow{"Integers", {3, 4}, {5, -6}, -9.0f, false},
                    ScalarRow{"Perpendicular", {2, 0}, {0, 5}, 0.0f, false},
                    // (1 + 2^-12)^2 - 1 = 2^-11 + 2^-24 exactly; rounding the square to float
                    // first (a tie, to even) would lose the 2^-24.
                    ScalarRow{"RoundedOnceNotPerProduct",
                              {kOnePlus, 1.0f},
                              {kOnePlus, -1.0f},
                              0x1p-11f + 0x1p-24f,
                              true}),
    RowName{});

class CrossProductTest : public testing::TestWithParam<ScalarRow> {};

TEST_P(CrossProductTest, RoundsOnceFromDouble) {
    const ScalarRow& row = GetParam();
    ASSERT_EQ(Bits(DoubleThenRoundCross(row.a, row.b)), Bits(row.expected));
    EXPECT_EQ(Bits(CrossProduct(row.a, row.b)), Bits(row.expected));
    EXPECT_EQ(Bits(FloatStepsCross(row.a, row.b)) != Bits(row.expected), row.floatStepsDiffer);
}

INSTANTIATE_TEST_SUITE_P(Rows, CrossProductTest,
                         testing::Values(ScalarRow{"Integers", {3, 4}, {5, 6}, -2.0f, false},
                                         ScalarRow{"UnitAxesPositive", {1, 0}, {0, 1}, 1.0f, false},
                                         ScalarRow{
                                             "UnitAxesNegative", {0, 1}, {1, 0}, -1.0f, false},
                                         ScalarRow{"Parallel", {2, 3}, {4, 6}, 0.0f, false},
                                         ScalarRow{"RoundedOnceNotPerProduct",
                                                   {kOnePlus, 1.0f},
                                                   {1.0f, kOnePlus},
                                                   0x1p-11f + 0x1p-24f,
                                                   true}),
                         RowName{});

class PointDistanceTest : public testing::TestWithParam<ScalarRow> {};

TEST_P(PointDistanceTest, KeepsDifferencesInDoubleAndRoundsTheRoot) {
    const ScalarRow& row = GetParam();
    ASSERT_EQ(Bits(DoubleThenRoundDistance(row.a, row.b)), Bits(row.expected));
    EXPECT_EQ(Bits(PointDistance(row.a, row.b)), Bits(row.expected));
    EXPECT_EQ(Bits(PointDistance(row.b, row.a)), Bits(row.expected));
    EXPECT_EQ(Bits(FloatDifferencesDistance(row.a, row.b)) != Bits(row.expected),
              row.floatStepsDiffer);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PointDistanceTest,
    testing::Values(
        ScalarRow{"ThreeFourFive", {1, 1}, {4, 5}, 5.0f, false},
        ScalarRow{"SamePoint", {2.5f, -7}, {2.5f, -7}, 0.0f, false},
        ScalarRow{
            "RootRoundedToFloat", {0, 0}, {1, 1}, static_cast<float>(1.4142135623730951), false},
        // dx = 5 + 2^-22 is halfway between 5 and 5 + 2^-21; as a float it
        // would tie down to 5 and give a distance of 5. Kept in double, with
        // dy = 2^-10 the root lies just above the halfway point.
        ScalarRow{"DifferencesNotRoundedToFloat",
                  {5.0f, 0x1p-10f},
                  {-0x1p-22f, 0.0f},
                  5.0f + 0x1p-21f,
                  true}),
    RowName{});

}  // namespace
