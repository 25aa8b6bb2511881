// SPDX-License-Identifier: MIT
// The plane sweep that finds near edge pairs: every pair of edges within the reach must be
// visited, on inputs full of the sweep's hard cases (vertical and collinear edges, shared
// and repeated vertices, outlines crossing themselves, many edges through one point).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geometry/ShapesIntersect.h"
#include "geometry/internal/NearPairSweep.h"
#include "tests/geometry/SegmentDistance.h"

using namespace shapes;

namespace {

using Random = std::mt19937;

struct Recorder final : EdgePairVisitor {
    std::set<std::pair<std::int32_t, std::int32_t>> pairs;
    bool Visit(std::int32_t i, std::int32_t j) override {
        pairs.insert({i, j});
        return false;
    }
};

std::vector<PointF> RandomOutline(Random& random, int n, int grid, float scale, float shift) {
    std::uniform_int_distribution<int> coordinate(0, grid);
    std::vector<PointF> v;
    for (int k = 0; k < n; ++k) {
        v.push_back({shift + scale * static_cast<float>(coordinate(random)),
                     shift + scale * static_cast<float>(coordinate(random))});
    }
    return v;
}

// An outline through cx + u_k and cx - u_k for `spokes` integer vectors u_k: every other
// edge passes exactly through the centre, where they all cross.
std::vector<PointF> Star(int spokes, float cx, float cy, float radius) {
    std::vector<PointF> v;
    for (int k = 0; k < spokes; ++k) {
        const double angle = 3.141592653589793 * k / spokes;
        const float ux = std::round(radius * static_cast<float>(std::cos(angle)));
        const float uy = std::round(radius * static_cast<float>(std::sin(angle)));
        v.push_back({cx + ux, cy + uy});
        v.push_back({cx - ux, cy - uy});
    }
    return v;
}

struct Row {
    std::string name;
    int count;  // inputs tried
    std::function<std::pair<std::vector<PointF>, std::vector<PointF>>(Random&)> make;
    double reach;
};

std::vector<Row> Rows() {
    return {
        {"CoarseGridScribbles", 3000,
         [](Random& r) {
             // Coordinates 0..4: vertical, horizontal and collinear edges, shared and
             // repeated vertices, crossings everywhere.
             std::uniform_int_distribution<int> n(1, 9);
             return std::pair{RandomOutline(r, n(r), 4, 1, 0), RandomOutline(r, n(r), 4, 1, 0)};
         },
         0.0},
        {"FineGridScribblesWithReach", 1500,
         [](Random& r) {
             std::uniform_int_distribution<int> n(3, 40);
             return std::pair{RandomOutline(r, n(r), 1000, 0.125f, -60),
                              RandomOutline(r, n(r), 1000, 0.125f, -50)};
         },
         0.4},
        {"LargeCoordinates", 1000,
         [](Random& r) {
             std::uniform_int_distribution<int> n(3, 20);
             return std::pair{RandomOutline(r, n(r), 64, 1 << 20, 1e9f),
                              RandomOutline(r, n(r), 64, 1 << 20, 1e9f)};
         },
         3e6},
        {"StarsThroughOneCentre", 200,
         [](Random& r) {
             std::uniform_int_distribution<int> spokes(3, 30);
             std::uniform_int_distribution<int> offset(0, 2);
             const float d = static_cast<float>(offset(r));
             return std::pair{Star(spokes(r), 0, 0, 50), Star(spokes(r), d, 0, 40)};
         },
         0.01},
    };
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class NearPairSweepTest : public testing::TestWithParam<Row> {};

TEST_P(NearPairSweepTest, VisitsEveryPairWithinTheReach) {
    const Row& row = GetParam();
    Random random(2024);
    std::int64_t required = 0;
    for (int i = 0; i < row.count; ++i) {
        const auto [a, b] = row.make(random);
        SCOPED_TRACE("input " + std::to_string(i));
        Recorder recorder;
        SweepNearPairs(a, b, row.reach, recorder);
        const auto na = static_cast<std::int32_t>(a.size());
        const auto nb = static_cast<std::int32_t>(b.size());
        for (std::int32_t e = 0; e < na; ++e) {
            const PointF& p = a[static_cast<std::size_t>(e)];
            const PointF& q = a[static_cast<std::size_t>((e + 1) % na)];
            for (std::int32_t f = 0; f < nb; ++f) {
                const PointF& r = b[static_cast<std::size_t>(f)];
                const PointF& s = b[static_cast<std::size_t>((f + 1) % nb)];
                // The double distance errs by far less than this margin; SegmentsIntersect
                // on these exact inputs says whether they touch.
                const bool meet = SegmentsIntersect(p, q, r, s);
                if (!meet && !(SegmentDistance(p, q, r, s) <= row.reach * (1 - 1e-6))) continue;
                ++required;
                ASSERT_TRUE(recorder.pairs.count({e, f}))
                    << "edge " << e << " of a and edge " << f << " of b";
            }
        }
    }
    EXPECT_GT(required, row.count) << "too few pairs within the reach to test anything";
}

INSTANTIATE_TEST_SUITE_P(Inputs, NearPairSweepTest, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// A visit that returns true ends the sweep at once, with true.
TEST(NearPairSweepStopTest, StopsAtTheFirstVisitThatSaysSo) {
    struct StopAtFirst final : EdgePairVisitor {
        int visits = 0;
        bool Visit(std::int32_t, std::int32_t) override { return ++visits > 0; }
    } stop;
    const std::vector<PointF> a = Star(15, 0, 0, 10);
    const std::vector<PointF> b = Star(15, 0, 0, 9);
    EXPECT_TRUE(SweepNearPairs(a, b, 0, stop));
    EXPECT_EQ(stop.visits, 1);
    Recorder none;
    EXPECT_FALSE(SweepNearPairs(a, {{100, 100}, {101, 100}, {100, 101}}, 0.5, none));
    EXPECT_TRUE(none.pairs.empty());
}

// SegmentsIntersect can call two segments meeting that lie a hair apart, where its float
// side tests round a tiny product the wrong way; the sweep relies on such segments lying
// within 2^-19 of the width plus height of their box (docs/intersection-argument.md,
// Lemma 14). Tried here where that rounding happens: ends on or next to the other's line,
// nearly collinear pairs, and segments far shorter than the other, at scales from 1 to
// 2^40.
TEST(MeetingReachTest, SegmentsMeetOnlyWithinTheMeetingReach) {
    Random random(99);
    std::uniform_real_distribution<double> unit(0, 1);
    int hairApart = 0;
    for (int i = 0; i < 400000; ++i) {
        const double scale = std::ldexp(1.0, static_cast<int>(unit(random) * 40));
        const auto point = [&] {
            return PointF{static_cast<float>(scale * unit(random)),
                          static_cast<float>(scale * unit(random))};
        };
        const PointF p = point();
        const PointF q = i % 4 == 0 ? PointF{static_cast<float>(p.x + scale * 1e-7 * unit(random)),
                                             static_cast<float>(p.y - scale * 1e-7 * unit(random))}
                                    : point();
        // r and s on or next to the line through p and q, before, on or beyond the segment.
        const auto nearLine = [&] {
            const double t = -0.5 + 2 * unit(random);
            const double off =
                scale * std::ldexp(unit(random) - 0.5, -static_cast<int>(unit(random) * 30));
            const double dx = double{q.x} - p.x;
            const double dy = double{q.y} - p.y;
            const double length = std::hypot(dx, dy) + 1e-300;
            return PointF{static_cast<float>(p.x + t * dx - off * dy / length),
                          static_cast<float>(p.y + t * dy + off * dx / length)};
        };
        const PointF r = nearLine();
        const PointF s = i % 3 == 0 ? point() : nearLine();
        if (!SegmentsIntersect(p, q, r, s)) continue;
        const double span = std::max({p.x, q.x, r.x, s.x}) - std::min({p.x, q.x, r.x, s.x}) +
                            std::max({p.y, q.y, r.y, s.y}) - std::min({p.y, q.y, r.y, s.y});
        const double distance = SegmentDistance(p, q, r, s);
        hairApart += distance > 0;
        ASSERT_LE(distance, 0x1p-19 * span) << "pair " << i;
    }
    EXPECT_GT(hairApart, 1000) << "too few pairs met while apart to test the bound";
}

}  // namespace
