// SPDX-License-Identifier: MIT
// The bounds the vertex proofs rest on, each against a brute-force count or PointInShape's
// own float values (docs/intersection-argument.md): the plain-edge disc (Lemma 2), the
// measured error (Lemma 4), the partial sums (Lemma 8), the crossing bound (Lemma 11) and the
// verdict's largest proving N (Lemma 10); the deep disc (Lemma 2c); and the diagonal boxes and
// their disc reach (Lemmas 1b and 2d), against exact sums.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "geometry/Geometry.h"
#include "geometry/PointInShape.h"
#include "geometry/internal/CrossingBound.h"
#include "geometry/internal/DiagonalExtents.h"
#include "geometry/internal/NearEdgeRule.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/PlainEdgeReach.h"
#include "geometry/internal/WindingSumBound.h"
#include "tests/geometry/GeometryTestSupport.h"

using namespace shapes;

namespace {

using Random = std::mt19937;

constexpr double kPi = std::numbers::pi;

double Uniform(Random& random, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
}

struct Edge {
    PointF p;
    PointF q;
};

// An edge 10^lowest to 10^3.5 pixels across about a centre up to 1e6 from the origin; with
// `fromOrigin`, its first end within a thousandth of a pixel of the origin instead.
Edge RandomEdge(Random& random, double lowest, bool fromOrigin) {
    const double scale = std::pow(10.0, Uniform(random, lowest, 3.5));
    const double cx = Uniform(random, -1, 1) * std::pow(10.0, Uniform(random, -3, 6));
    const double cy = Uniform(random, -1, 1) * std::pow(10.0, Uniform(random, -3, 6));
    const auto around = [&](double x, double y, double reach) {
        const double dx = reach * Uniform(random, -1, 1);
        return PointF{static_cast<float>(x + dx),
                      static_cast<float>(y + reach * Uniform(random, -1, 1))};
    };
    const PointF p = fromOrigin ? around(0, 0, 1e-3) : around(cx, cy, scale);
    return {p, around(cx, cy, scale)};
}

// Lemma 2: seen from a point outside an edge's disc of radius^2 (L^2 / 4 + 0.0011)
// (1 + 2^-21), PointInShape's float dot product exceeds the guard; and the reach box of
// the edge's leaf holds that disc widened by kReachStretch, as do the leaf's diagonal
// reach (Lemma 2d) and the disc test in double (Lemma 2b) for points inside the disc. The
// points lie just outside the disc, where the margin is thinnest, for edges from a
// hundredth of a pixel to thousands of pixels long, far from the origin and near it.
TEST(PlainEdgeReachTest, OutsideTheDiscTheDotProductPassesTheGuard) {
    Random random(4242);
    int tried = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto [p, q] = RandomEdge(random, -2, false);
        // The disc in long double, exact enough at these magnitudes.
        const long double mx = (static_cast<long double>(p.x) + q.x) / 2;
        const long double my = (static_cast<long double>(p.y) + q.y) / 2;
        const long double dx = static_cast<long double>(q.x) - p.x;
        const long double dy = static_cast<long double>(q.y) - p.y;
        const long double radius2 = ((dx * dx + dy * dy) / 4 + 0.0011L) * (1 + 0x1p-21L);
        const long double radius = std::sqrt(radius2);
        const double direction = Uniform(random, 0, 6.283185307179586);
        const long double out = radius * (1 + std::pow(10.0L, Uniform(random, -9, -1)));
        const PointF point{static_cast<float>(mx + out * std::cos(direction)),
                           static_cast<float>(my + out * std::sin(direction))};
        const long double ox = point.x - mx;
        const long double oy = point.y - my;
        if (ox * ox + oy * oy <= radius2) continue;  // rounding moved it back inside
        ++tried;
        SCOPED_TRACE("edge " + std::to_string(i));
        const float dot = DotProduct(SubtractPoints(p, point), SubtractPoints(q, point));
        ASSERT_GT(dot, 0.001f);

        const Shape triangle = ShapeFromVertices({p, q, point});
        OutlineTree tree;
        if (!BuildOutlineTree(triangle, tree)) continue;
        const Extents& reach = tree.nodes[0].reach;
        const long double held = radius * kReachStretch;
        // The disc test in double keeps every point of the disc widened by kReachStretch.
        const long double in = held * (1 - std::pow(10.0L, Uniform(random, -12, -1)));
        const PointF inside{static_cast<float>(mx + in * std::cos(direction)),
                            static_cast<float>(my + in * std::sin(direction))};
        const long double ix = inside.x - mx;
        const long double iy = inside.y - my;
        if (ix * ix + iy * iy <= radius2) {
            const PlainEdgeDisc disc = PlainEdgeDiscOf(p, q);
            const double cx2 = double{inside.x} - disc.x;
            const double cy2 = double{inside.y} - disc.y;
            ASSERT_LE(cx2 * cx2 + cy2 * cy2, disc.radius2);
        }
        ASSERT_LE(reach.minX, mx - held);
        ASSERT_LE(reach.minY, my - held);
        ASSERT_GE(reach.maxX, mx + held);
        ASSERT_GE(reach.maxY, my + held);
        // The disc spans sqrt(2) times its radius about its centre in u and in v.
        BuildDiagonalBoxes(tree);
        const DiagonalExtents& diagonalReach = tree.diagonalReach[0];
        const long double spread = held * std::sqrt(2.0L);
        ASSERT_LE(diagonalReach.minU, mx + my - spread);
        ASSERT_LE(diagonalReach.minV, my - mx - spread);
        ASSERT_GE(diagonalReach.maxU, mx + my + spread);
        ASSERT_GE(diagonalReach.maxV, my - mx + spread);
    }
    EXPECT_GT(tried, 15000);
}

// Lemma 1b: a diagonal box holds the exact u = x + y and v = y - x of every point it was
// made from, widened as asked, for points from subnormal to 1e15 in magnitude, of either
// sign, and for points of very different magnitudes in one box, where the float sums
// round most.
TEST(DiagonalExtentsTest, HoldsTheExactDiagonalCoordinates) {
    Random random(9191);
    const auto anyFloat = [&random]() {
        const double magnitude = std::pow(2.0, Uniform(random, -149, 49.8));
        return static_cast<float>(random() % 2 ? magnitude : -magnitude);
    };
    for (int i = 0; i < 20000; ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        std::vector<PointF> points(1 + random() % 8);
        for (PointF& p : points) p = {anyFloat(), anyFloat()};
        DiagonalRange range;
        Extents box = SegmentExtents(points[0], points[0]);
        for (const PointF& p : points) {
            range.Add(p);
            box = ExtentsUnion(box, SegmentExtents(p, p));
        }
        const double widen = random() % 2 ? 0 : std::pow(10.0, Uniform(random, -3, 3));
        const DiagonalExtents diagonal = range.Widened(box, widen);
        for (const PointF& p : points) {
            // In long double: exact for most pairs, and within 2^-64 otherwise, far inside
            // the slack under test.
            const long double u = static_cast<long double>(p.x) + p.y;
            const long double v = static_cast<long double>(p.y) - p.x;
            ASSERT_LE(diagonal.minU, u - widen);
            ASSERT_LE(diagonal.minV, v - widen);
            ASSERT_GE(diagonal.maxU, u + widen);
            ASSERT_GE(diagonal.maxV, v + widen);
        }
    }
}

// Lemma 2c: a point that the deep-disc test in double takes as deep inside sees the edge
// with an exact dot product of its float vectors below -0.0011, the plain side of the
// near-edge rule's guard room. The points lie just inside the deep disc, for edges from a
// tenth of a pixel to thousands of pixels long, far from the origin and near it, every
// other edge starting within a thousandth of a pixel of the origin so that its far end's
// differences round to float.
TEST(PlainEdgeReachTest, DeepInsideTheDiscTheDotProductPassesTheGuard) {
    Random random(2424);
    int deep = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto [p, q] = RandomEdge(random, -1, i % 2 == 1);
        const PlainEdgeDisc disc = PlainEdgeDiscOf(p, q);
        if (!(disc.inner2 > 0)) continue;
        const double direction = Uniform(random, 0, 6.283185307179586);
        const double in = std::sqrt(disc.inner2) * (1 - std::pow(10.0, Uniform(random, -12, -1)));
        const PointF point{static_cast<float>(disc.x + in * std::cos(direction)),
                           static_cast<float>(disc.y + in * std::sin(direction))};
        const double ox = double{point.x} - disc.x;
        const double oy = double{point.y} - disc.y;
        if (!(ox * ox + oy * oy < disc.inner2)) continue;  // rounding moved it out
        ++deep;
        SCOPED_TRACE("edge " + std::to_string(i));
        ASSERT_LT(ExactDot(SubtractPoints(p, point), SubtractPoints(q, point)), -kGuardRoom);
    }
    EXPECT_GT(deep, 12000);
}

// How many edges of the float vector polygon of `point` (Lemma 5) meet one line through the
// origin: x = 0 (0), y = 0 (1), x + y = 0 (2) or y - x = 0 (3). Those are the edges whose
// ends lie on opposite sides of it, or on it; the sides are exact comparisons of floats.
std::int32_t EdgesMeetingLine(const std::vector<PointF>& outline, const PointF& point, int line) {
    const auto side = [line](const PointF& u) {
        const float a = line == 0 ? u.x : line == 1 ? u.y : line == 2 ? u.x : u.y;
        const float b = line == 0 ? 0.0f : line == 1 ? 0.0f : line == 2 ? -u.y : u.x;
        return (a > b) - (a < b);
    };
    std::int32_t count = 0;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const int from = side(SubtractPoints(outline[k], point));
        const int to = side(SubtractPoints(outline[(k + 1) % outline.size()], point));
        count += static_cast<std::int32_t>(from * to <= 0);
    }
    return count;
}

// Lemma 11: for every point of a box, some line through it meets at most the bound's count
// of the point's float vector edges, and the count along x alone holds every edge whose x
// extent meets the box. On outlines with repeated vertices and coordinates on a coarse
// grid (many edges ending exactly on a bucket's edge); on the same grid turned by 45
// degrees (edges along the diagonals, many ends on one diagonal line); and far out along
// the diagonal x + y = 0, every vertex a whole number of pixels off it (below it in the
// first half of the outline, above it in the second) and up to 1e7 from the origin, seen
// from points within a few pixels of it: their float vectors round to whole pixels, so
// that their sums x + y land on the line or past it where the exact ones do not.
TEST(CrossingBoundTest, NeverBelowTheEdgesALineMeets) {
    Random random(99);
    CrossingBound bound;
    for (int i = 0; i < 800; ++i) {
        const int kind = i % 4;  // 0 on the grid, 1 on the turned grid, 2 and 3 far out
        std::vector<PointF> outline;
        const int n = std::uniform_int_distribution<int>(3, 300)(random);
        const double grid = i % 2 == 0 ? 1 : 1.0 / 1024;
        const auto snap = [grid](double v) { return std::round(v / grid) * grid; };
        for (int k = 0; k < n; ++k) {
            const double a = snap(Uniform(random, -50, 50));
            const double b = snap(Uniform(random, -20, 20));
            if (kind >= 2) {
                const double off =
                    std::round(k < n / 2 ? Uniform(random, -20, 0) : Uniform(random, 2, 20));
                const double far = std::round(Uniform(random, 1e6, 1e7)) * (k % 2 == 0 ? 1 : -1);
                outline.push_back({static_cast<float>(far), static_cast<float>(off - far)});
                continue;
            }
            const double x = kind == 1 ? a - b : a;
            const double y = kind == 1 ? a + b : b;
            outline.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
        if (i % 5 == 0) outline.push_back(outline.back());
        Extents box = SegmentExtents(outline[0], outline[0]);
        for (const PointF& v : outline) box = ExtentsUnion(box, SegmentExtents(v, v));
        bound.Reset(outline, box);
        for (int j = 0; j < 40; ++j) {
            PointF corner{static_cast<float>(snap(Uniform(random, -60, 60))),
                          static_cast<float>(snap(Uniform(random, -30, 30)))};
            if (kind >= 2) {
                corner.y = static_cast<float>(snap(Uniform(random, -1, 3)) - corner.x);
            } else if (j % 2 == 0) {
                // On a vertex's own diagonal, where the rounding matters most.
                const PointF& v = outline[static_cast<std::size_t>(j) % outline.size()];
                const float shift = static_cast<float>(snap(Uniform(random, -30, 30)));
                corner = {v.x + shift, j % 4 == 0 ? v.y - shift : v.y + shift};
            }
            const float width = j % 3 == 0 ? 0.0f : static_cast<float>(Uniform(random, 0, 5));
            const Extents query{corner.x, corner.y, corner.x + width, corner.y + width};
            std::int32_t alongX = 0;
            for (std::size_t k = 0; k < outline.size(); ++k) {
                const Extents e = SegmentExtents(outline[k], outline[(k + 1) % outline.size()]);
                alongX += static_cast<std::int32_t>(e.minX <= query.maxX && e.maxX >= query.minX);
            }
            SCOPED_TRACE("outline " + std::to_string(i) + " box " + std::to_string(j));
            ASSERT_GE(bound.AtMost(query, n + 1), alongX);
            // Each kind of line on its own: the axis lines, then the diagonals.
            const std::int32_t least[2] = {bound.AtMost(query, -1), bound.AlongDiagonals(query)};
            for (const PointF& p :
                 {PointF{query.minX, query.minY}, PointF{query.maxX, query.maxY},
                  PointF{query.minX, query.maxY}, PointF{query.maxX, query.minY}}) {
                for (int lines = 0; lines < 2; ++lines) {
                    ASSERT_GE(least[lines], std::min(EdgesMeetingLine(outline, p, 2 * lines),
                                                     EdgesMeetingLine(outline, p, 2 * lines + 1)));
                }
            }
        }
    }
}

// An outline for Lemma 8: a band along a spiral about the origin, `turns` turns out on one
// side and back in on the other, 6 pixels wide; or, with `star`, a star whose points are
// `turns` apart, which winds `turns` times about the origin. Coordinates are multiples of
// 1/64.
std::vector<PointF> WindingOutline(int turns, bool star, int n, Random& random) {
    std::vector<PointF> outline;
    const auto snapped = [](double x, double y) {
        return PointF{static_cast<float>(std::round(x * 64) / 64),
                      static_cast<float>(std::round(y * 64) / 64)};
    };
    if (star) {
        for (int k = 0; k < n; ++k) {
            const double angle = 2 * kPi * turns * k / n + Uniform(random, -0.01, 0.01);
            const double r = 40 * Uniform(random, 0.5, 1.0);
            outline.push_back(snapped(r * std::cos(angle), r * std::sin(angle)));
        }
        return outline;
    }
    const int side = n / 2;
    const auto at = [&](int k, double offset) {
        const double phi = 2 * kPi * turns * k / (side - 1);
        const double r = 10 + 16 * phi / (2 * kPi) + offset;
        return snapped(r * std::cos(phi), r * std::sin(phi));
    };
    for (int k = 0; k < side; ++k) outline.push_back(at(k, 6));
    for (int k = side - 1; k >= 0; --k) outline.push_back(at(k, 0));
    return outline;
}

// Lemma 8: every partial sum of the exact angles of a point's float vector polygon lies
// within PartialSumBound, pi (N + |W| + 2), N the edges whose extents meet the half-line
// from the point to +x and W the winding number. Between the band's sides the partial sums
// climb to nearly 2 pi x turns and come back to W = 0, and on the stars they climb to
// 2 pi W: from two turns on, both reach more than half the bound, so the bound is within
// twice the truth.
TEST(WindingSumBoundTest, PartialSumsStayWithinTheCrossingsBound) {
    Random random(88);
    for (const bool star : {false, true}) {
        for (const int turns : {1, 2, 3, 5, 8}) {
            const std::vector<PointF> outline = WindingOutline(turns, star, 400, random);
            const auto n = outline.size();
            double closest = 0;  // the largest share of the bound a partial sum reached
            for (int j = 0; j < 300; ++j) {
                const PointF point{static_cast<float>(Uniform(random, -150, 150)),
                                   static_cast<float>(Uniform(random, -150, 150))};
                long double sum = 0;
                long double largest = 0;
                std::int32_t crossings = 0;
                for (std::size_t k = 0; k < n; ++k) {
                    const PointF u = SubtractPoints(outline[k], point);
                    const PointF w = SubtractPoints(outline[(k + 1) % n], point);
                    const long double cross =
                        static_cast<long double>(u.x) * w.y - static_cast<long double>(u.y) * w.x;
                    const long double dot =
                        static_cast<long double>(u.x) * w.x + static_cast<long double>(u.y) * w.y;
                    sum += std::atan2(cross, dot);
                    largest = std::max(largest, std::fabs(sum));
                    const Extents e = SegmentExtents(outline[k], outline[(k + 1) % n]);
                    crossings += static_cast<std::int32_t>(e.minY <= point.y && point.y <= e.maxY &&
                                                           e.maxX >= point.x);
                }
                const auto winding = static_cast<std::int32_t>(std::lround(sum / (2 * kPi)));
                const double bound = PartialSumBound(winding, crossings);
                SCOPED_TRACE(std::to_string(turns) + (star ? " star " : " band ") +
                             std::to_string(point.x) + ", " + std::to_string(point.y));
                ASSERT_LE(static_cast<double>(largest), bound * (1 + 1e-12));
                closest = std::max(closest, static_cast<double>(largest) / bound);
            }
            if (turns >= 2) {
                EXPECT_GT(closest, 0.55);
            }
        }
    }
}

// Lemma 4: the error MeasureSpecialEdge adds for an edge MayNeedMore flags is never below
// the real one, |SignedAngle(c~, d~) - the exact angle|, and under the guard it exceeds it
// by at most the constants' offset and slack. The vectors stand at right angles up to a
// float dot of +-0.0012 (the guard's edge and both sides of it), 1e-3 to 1e4 long, and from
// nearly parallel (where d / c is large) to 100 times longer one than the other.
TEST(NearEdgeRuleTest, MeasuredErrorIsNeverBelowTheRealOne) {
    Random random(4);
    int guarded = 0;
    for (int j = 0; j < 200000; ++j) {
        // Built in float arithmetic throughout: GCC 12 at -O2 may read a double that it
        // rounded to a float member in place of that member.
        const auto length = static_cast<float>(std::pow(10.0, Uniform(random, -3, 4)));
        const auto direction = static_cast<float>(Uniform(random, -kPi, kPi));
        const PointF u{length * std::cos(direction), length * std::sin(direction)};
        const auto side =
            static_cast<float>(std::pow(10.0, Uniform(random, -6, 2)) * (j % 2 == 0 ? 1 : -1));
        const auto along = static_cast<float>(Uniform(random, -0.0012, 0.0012)) / (length * length);
        const float dotOnly = j % 7 == 0 ? 0.0f : along;  // some at right angles to the float
        const PointF v{-side * u.y + dotOnly * u.x, side * u.x + dotOnly * u.y};
        const double cross = ExactCross(u, v);
        const double dot = ExactDot(u, v);
        if (!MayNeedMore(cross, dot)) continue;
        double measured = 0;
        if (!MeasureSpecialEdge(cross, dot, measured)) continue;  // a border hit
        const long double exactCross =
            static_cast<long double>(u.x) * v.y - static_cast<long double>(u.y) * v.x;
        const long double exactDot =
            static_cast<long double>(u.x) * v.x + static_cast<long double>(u.y) * v.y;
        const long double real =
            std::fabs(static_cast<long double>(SignedAngle(CrossProduct(u, v), DotProduct(u, v))) -
                      std::atan2(exactCross, exactDot));
        SCOPED_TRACE(std::to_string(u.x) + ", " + std::to_string(u.y) + " to " +
                     std::to_string(v.x) + ", " + std::to_string(v.y));
        ASSERT_GE(static_cast<long double>(measured), real);
        if (std::fabs(DotProduct(u, v)) <= kSignedAngleGuard &&
            std::fabs(dot) < 1e-4 * std::fabs(cross)) {
            ++guarded;
            EXPECT_LE(static_cast<long double>(measured), real + 1e-10L);
        }
    }
    EXPECT_GT(guarded, 10000);
}

// Lemma 10: LargestProvingCrossingBound is exactly where WindingSumVerdict stops proving.
TEST(WindingSumBoundTest, LargestProvingBoundIsTheVerdictsEdge) {
    for (const std::int32_t winding : {0, 1, -1, 2}) {
        for (const std::int32_t edges : {3, 100, 4096, 50000, 2000000}) {
            for (const double measured : {0.0, 0.01, 0.05, 0.2}) {
                SCOPED_TRACE(std::to_string(winding) + " " + std::to_string(edges) + " " +
                             std::to_string(measured));
                const std::int32_t largest = LargestProvingCrossingBound(winding, edges, measured);
                const ProvenContainment proven =
                    winding == 0 ? ProvenContainment::Outside : ProvenContainment::Inside;
                if (largest >= 0) {
                    EXPECT_EQ(WindingSumVerdict(winding, edges, largest, measured), proven);
                }
                if (largest <= edges) {
                    EXPECT_EQ(WindingSumVerdict(winding, edges, largest + 1, measured),
                              ProvenContainment::Unproven);
                }
            }
        }
    }
    // A sum that may stray by the threshold itself proves nothing.
    EXPECT_EQ(WindingSumVerdict(0, 100, 0, 0.1), ProvenContainment::Unproven);
    EXPECT_EQ(LargestProvingCrossingBound(0, 100, 0.1), -1);
}

// Lemma 10: the measured errors reach the verdict as a double sum, which can fall short
// of the exact one. Here 4 million terms of 1.5 + 0.9 x 2^-31 each lose their last part
// once the sum passes 2^22, some 4e-4 in all, four times the verdict's margin; a winding
// number near 1.5 million, as many turns as the edges allow, puts the exact spread 2e-4
// above the allowed one. The verdict must not prove that vertex inside.
TEST(WindingSumBoundTest, MeasuredSumThatRoundsShortProvesNothing) {
    constexpr std::int32_t kEdges = 4'000'000;
    const double term = 1.5 + 0.9 * 0x1p-31;
    double summed = 0;
    for (std::int32_t k = 1; k < kEdges; ++k) summed += term;
    const long double exact = static_cast<long double>(kEdges - 1) * term;
    ASSERT_GT(exact - summed, 3e-4L);  // the sum rounds short by more than the margin

    // The spread of Lemmas 8 to 10 in long double, with N = 0, and its inverse in E.
    const long double pi = std::numbers::pi_v<long double>;
    const long double additions = kEdges * (0x1p-24L + 0x1p-52L);
    const long double perEdge = kEdges * static_cast<long double>(kRoundingPerEdge);
    const long double floor = kEdges * 0x1p-149L;
    const auto spread = [&](std::int32_t winding, long double error) {
        return error + (additions * (pi * (winding + 2) + error) + floor) / (1 - additions);
    };
    const auto allowed = [&](std::int32_t winding) { return 2 * pi * winding - 0.1L; };
    const auto winding =
        static_cast<std::int32_t>(std::ceil((exact + perEdge) / (pi * (2 - 3 * additions)) + 10));
    ASSERT_LT(winding, kEdges / 2);
    const long double error =
        (allowed(winding) + 2e-4L) * (1 - additions) - additions * pi * (winding + 2) - floor;
    const long double last = error - perEdge - exact;
    ASSERT_GT(last, 0);
    ASSERT_GT(spread(winding, error), allowed(winding));  // not provable

    const double measured = summed + static_cast<double>(last);
    EXPECT_EQ(WindingSumVerdict(winding, kEdges, 0, measured), ProvenContainment::Unproven);
    EXPECT_LT(LargestProvingCrossingBound(winding, kEdges, measured), 0);
}

}  // namespace
