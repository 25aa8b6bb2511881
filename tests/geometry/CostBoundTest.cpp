// SPDX-License-Identifier: MIT
// The accelerated test's cost kept within the definition's, measured in the kernel's work
// units, on the families that make an accelerated test run long; and its memory within a
// 2 GB address space on a star polygon with a quadratic number of self-crossings.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "geometry/ShapesIntersect.h"
#include "geometry/internal/DefinitionSteps.h"
#include "geometry/internal/EdgePairSearch.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/ShapesIntersectCost.h"
#include "geometry/internal/TunedConstants.h"
#include "tests/geometry/CostFamilies.h"
#include "tests/geometry/GeometryTestSupport.h"
#include "tests/geometry/OutlineFamilies.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SHAPES_SANITIZED 1
#endif

#if !defined(SHAPES_SANITIZED) && defined(__linux__)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace shapes {
namespace {

// The definition's whole cost, run alone.
WorkUnits DefinitionCost(const Shape& a, const Shape& b) {
    DefinitionSteps definition(a, b);
    definition.Finish();
    EXPECT_EQ(definition.Answer(), ShapesIntersectDefinition(a, b));
    return definition.Spent();
}

// The meter's rule: past its free allowance the accelerated test spends no more than the
// definition beside it, which stops at the definition's whole cost; one stride and one
// charge (a PointInShape pass, a sweep crossing, a pair of leaves) may overshoot.
void ExpectCostWithinDefinition(const Shape& a, const Shape& b) {
    const bool expected = ShapesIntersectDefinition(a, b);
    IntersectCost cost;
    ASSERT_EQ(ShapesIntersectCosted(a, b, cost), expected);
    const WorkUnits n = WorkUnits{a.VertexCount} + b.VertexCount;
    const WorkUnits charge = std::max(
        {kPointInShapeEdgeUnits * n, kSweepCrossingUnits, WorkUnits{64 * 16} * kTreeTickUnits});
    const WorkUnits whole = DefinitionCost(a, b);
    EXPECT_LE(cost.accelerated,
              kFreeUnitsPerVertex * n + whole + kStrideUnitsPerVertex * n + charge);
    EXPECT_LE(cost.definition, whole);
}

struct CostRow {
    std::string name;
    CostFamily family;
    std::int32_t n;
    std::int32_t k;
};

std::vector<CostRow> CostRows() {
    std::vector<CostRow> rows;
    for (const CostFamily family : kCostFamilies) {
        for (const std::int32_t n : {64, 301, 1201}) {
            const std::int32_t k = family == CostFamily::WoundLoops ? 5 : 0;
            rows.push_back(
                {std::string(CostFamilyName(family)) + "_" + std::to_string(n), family, n, k});
        }
    }
    // The nested variants, apart by a hair or a third of the size.
    for (const std::int32_t n : {64, 301, 1201}) {
        rows.push_back({"NearCopiesNested_" + std::to_string(n), CostFamily::NearCopies, n, 1});
        rows.push_back({"TinyOutlinesNested_" + std::to_string(n), CostFamily::TinyOutlines, n, 1});
    }
    // Other steps of the star than the runaway one.
    rows.push_back({"StarHole_step7_1201", CostFamily::StarHole, 1201, 7});
    rows.push_back({"NearDiameters_step300_1201", CostFamily::NearDiameters, 1201, 300});
    rows.push_back({"WoundLoops_12_1201", CostFamily::WoundLoops, 1201, 12});
    return rows;
}

class CostBound : public testing::TestWithParam<CostRow> {};

TEST_P(CostBound, AnswersAsTheDefinitionAtAtMostItsCost) {
    const CostRow& row = GetParam();
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const auto [a, b] = MakeCostPair(row.family, row.n, row.k, seed);
        ExpectCostWithinDefinition(a, b);
        ExpectCostWithinDefinition(b, a);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, CostBound, testing::ValuesIn(CostRows()), RowName{});

// On the families the kernel is fast on, the definition never runs beside it once the
// outlines are large enough for the trees to pay (at 64 vertices a side, turned long
// spikes spend more than the allowance, and the definition is as quick there): the free
// allowance covers their trees and proofs, so the meter costs them nothing.
TEST(CostBound, FastFamiliesNeverRunTheDefinitionBeside) {
    for (const OutlineFamily family : kOutlineFamilies) {
        for (const std::int32_t n : {256, 1024, 2048}) {
            for (const double angle : {0.0, 0.3, 0.785}) {
                SCOPED_TRACE(std::string(OutlineFamilyName(family)) + " " + std::to_string(n) +
                             " " + std::to_string(angle));
                const auto [a, b] = MakeOutlinePair(family, n, angle, 11);
                IntersectCost cost;
                ShapesIntersectCosted(a, b, cost);
                const WorkUnits n2 = WorkUnits{a.VertexCount} + b.VertexCount;
                EXPECT_LE(cost.accelerated, kFreeUnitsPerVertex * n2);
            }
        }
    }
}

// Stepping the definition in pieces of any size, or passing over its pairs where none
// meets, gives its answer.
TEST(DefinitionSteps, AnyPiecesGiveTheDefinitionsAnswer) {
    for (const CostFamily family : kCostFamilies) {
        const auto [a, b] = MakeCostPair(family, 200, 0, 5);
        SCOPED_TRACE(std::string(CostFamilyName(family)));
        for (const WorkUnits piece :
             {WorkUnits{1}, WorkUnits{7}, WorkUnits{1000}, kWorkUnitsUnlimited}) {
            DefinitionSteps definition(a, b);
            while (!definition.Advance(piece)) {
            }
            EXPECT_EQ(definition.Answer(), ShapesIntersectDefinition(a, b));
        }
    }
    for (const OutlineFamily family :
         {OutlineFamily::ContainedDiscs, OutlineFamily::InterlockedCombs}) {
        const auto [a, b] = MakeOutlinePair(family, 64, 0.3, 5);
        DefinitionSteps definition(a, b);
        definition.Advance(100);
        definition.SkipPairs();
        definition.Finish();
        EXPECT_EQ(definition.Answer(), ShapesIntersectDefinition(a, b));
        EXPECT_EQ(definition.Spent(), DefinitionCost(a, b));
    }
}

// Where the definition is not let run beside it, only the cap on queued crossings stops
// the sweep over a star with some 900,000 crossings of itself: it gives up, and the
// definition finishes the call.
TEST(CostBound, SweepGivesUpPastItsCrossings) {
    const auto [a, b] = MakeCostPair(CostFamily::StarHole, 1901, 0, 1);
    OutlineTree treeA;
    OutlineTree treeB;
    ASSERT_TRUE(BuildOutlineTree(a, treeA));
    ASSERT_TRUE(BuildOutlineTree(b, treeB));
    DefinitionSteps definition(a, b);
    WorkMeter meter(definition, kWorkUnitsUnlimited, kWorkUnitsUnlimited);
    NearEdges near;
    EXPECT_TRUE(SearchEdgePairs(treeA, treeB, near, PairSearch::UntilFirstMeeting, meter,
                                PairSweep::Always));
    ASSERT_TRUE(meter.Decided());
    EXPECT_EQ(meter.Answer(), ShapesIntersectDefinition(a, b));
    const WorkUnits n = WorkUnits{a.VertexCount} + b.VertexCount;
    EXPECT_LE(meter.Spent(), 2 * kCrossingsPerVertex * n * kSweepCrossingUnits);
}

#if !defined(SHAPES_SANITIZED) && defined(__linux__)
// The sweep kept every crossing of a star {n/k} with itself until the call ended: 6 GB
// at 12,001 vertices, std::bad_alloc in a 2 to 4 GB address space at 20,003.
TEST(CostBound, SelfCrossingStarFitsInTwoGigabytes) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const rlimit limit{rlim_t{2} << 30, rlim_t{2} << 30};
        setrlimit(RLIMIT_AS, &limit);
        const auto [a, b] = MakeCostPair(CostFamily::StarHole, 20003, 0, 1);
        _exit(ShapesIntersect(a, b) && ShapesIntersect(b, a) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the call died in a 2 GB address space";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

}  // namespace
}  // namespace shapes
