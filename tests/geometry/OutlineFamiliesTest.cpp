// SPDX-License-Identifier: MIT
// The outline families keep the properties they are built for after turning and
// snapping: every outline simple, the apart families with a clear gap between the two
// outlines, the crossing families crossing, and the definition's verdict as intended.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/Geometry.h"
#include "tests/geometry/OutlineFamilies.h"
#include "tests/geometry/SegmentDistance.h"

using namespace shapes;

namespace {

struct Point {
    double x;
    double y;
};

std::vector<Point> Outline(const Shape& shape) {
    std::vector<Point> v;
    for (std::int32_t k = 0; k < shape.VertexCount; ++k) {
        const PointF p = AbsoluteVertex(shape, k);
        v.push_back({p.x, p.y});
    }
    return v;
}

// Smallest distance between two edges of the outline that share no vertex, and between
// an edge and the far end of the edge after it; positive for a simple outline.
double SelfClearance(const std::vector<Point>& v) {
    const std::size_t n = v.size();
    double clearance = HUGE_VAL;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = v[i];
        const Point b = v[(i + 1) % n];
        clearance = std::min(clearance, PointSegmentDistance(v[(i + 2) % n], a, b));
        for (std::size_t j = i + 2; j < n; ++j) {
            if ((j + 1) % n == i) continue;
            clearance = std::min(clearance, SegmentDistance(a, b, v[j], v[(j + 1) % n]));
        }
    }
    return clearance;
}

double Clearance(const std::vector<Point>& a, const std::vector<Point>& b) {
    double clearance = HUGE_VAL;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            clearance = std::min(clearance, SegmentDistance(a[i], a[(i + 1) % a.size()], b[j],
                                                            b[(j + 1) % b.size()]));
        }
    }
    return clearance;
}

constexpr double kAngles[] = {0, 0.35, 0.785, 1.2, 1.5707963267948966, 2.5};
constexpr std::int32_t kSizes[] = {4, 8, 16, 64, 256, 1024};

TEST(OutlineFamiliesTest, SimpleOutlinesWithTheIntendedContact) {
    for (const OutlineFamily family : kOutlineFamilies) {
        for (const double angle : kAngles) {
            for (const std::int32_t n : kSizes) {
                SCOPED_TRACE(std::string(OutlineFamilyName(family)) + " angle " +
                             std::to_string(angle) + " n " + std::to_string(n));
                const auto [a, b] = MakeOutlinePair(family, n, angle, 99u + n);
                ASSERT_EQ(a.VertexCount, n);
                ASSERT_EQ(b.VertexCount, n);
                for (const Shape* s : {&a, &b}) {
                    for (const PointF& v : s->Vertices) {
                        ASSERT_EQ(v.x * 64, std::round(v.x * 64));
                        ASSERT_EQ(v.y * 64, std::round(v.y * 64));
                    }
                }
                const std::vector<Point> outlineA = Outline(a);
                const std::vector<Point> outlineB = Outline(b);
                if (n <= 256) {
                    EXPECT_GT(SelfClearance(outlineA), 0.1);
                    EXPECT_GT(SelfClearance(outlineB), 0.1);
                    const double clearance = Clearance(outlineA, outlineB);
                    const bool contained = family == OutlineFamily::ContainedDiscs;
                    if (OutlineFamilyIntersects(family) && !contained) {
                        EXPECT_EQ(clearance, 0);
                    } else {
                        EXPECT_GT(clearance, 0.5);
                    }
                }
                EXPECT_EQ(ShapesIntersectDefinition(a, b), OutlineFamilyIntersects(family));
            }
        }
    }
}

// Boxes that overlap make the apart families hard: the box test alone must not decide.
// The stars lie apart across a diagonal, so only unturned they keep that property.
TEST(OutlineFamiliesTest, ApartFamiliesHaveOverlappingBoxes) {
    for (const OutlineFamily family :
         {OutlineFamily::InterlockedCombs, OutlineFamily::LongSpikes,
          OutlineFamily::InterleavedSpirals, OutlineFamily::RandomStarsApart}) {
        for (const double angle : kAngles) {
            if (family == OutlineFamily::RandomStarsApart && angle != 0) continue;
            SCOPED_TRACE(std::string(OutlineFamilyName(family)) + " angle " +
                         std::to_string(angle));
            const auto [a, b] = MakeOutlinePair(family, 256, angle, 5u);
            EXPECT_FALSE(b.BoundsMax.x < a.BoundsMin.x || a.BoundsMax.x < b.BoundsMin.x ||
                         b.BoundsMax.y < a.BoundsMin.y || a.BoundsMax.y < b.BoundsMin.y);
        }
    }
}

// The combs' teeth stand within 3 pixels of each other over about their length: measured
// along the teeth, turned with the pair, the two outlines overlap by at least `overlap`.
TEST(OutlineFamiliesTest, CombTeethRunCloseOverTheirLength) {
    struct Row {
        OutlineFamily family;
        double overlap;
    };
    for (const Row row :
         {Row{OutlineFamily::InterlockedCombs, 40}, Row{OutlineFamily::LongSpikes, 1000}}) {
        for (const double angle : kAngles) {
            SCOPED_TRACE(std::string(OutlineFamilyName(row.family)) + " angle " +
                         std::to_string(angle));
            const auto [a, b] = MakeOutlinePair(row.family, 64, angle, 11u);
            const std::vector<Point> outlineA = Outline(a);
            const std::vector<Point> outlineB = Outline(b);
            EXPECT_LT(Clearance(outlineA, outlineB), 3);
            // The teeth point along (-sin, cos) once turned.
            const auto along = [angle](const std::vector<Point>& v) {
                double lo = HUGE_VAL;
                double hi = -HUGE_VAL;
                for (const Point& p : v) {
                    const double t = -std::sin(angle) * p.x + std::cos(angle) * p.y;
                    lo = std::min(lo, t);
                    hi = std::max(hi, t);
                }
                return std::pair{lo, hi};
            };
            const auto [loA, hiA] = along(outlineA);
            const auto [loB, hiB] = along(outlineB);
            EXPECT_GE(std::min(hiA, hiB) - std::max(loA, loB), row.overlap);
        }
    }
}

}  // namespace
