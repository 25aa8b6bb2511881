// SPDX-License-Identifier: MIT
// ShapesIntersect against ShapesIntersectDefinition: the accelerated test must give the
// definition's answer on every input, including the inputs where PointInShape's float
// winding sum says something a geometer would not.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/Geometry.h"
#include "geometry/internal/EdgePairSearch.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/PlainEdgeReach.h"
#include "geometry/internal/SmallOutlines.h"
#include "geometry/internal/VertexContainment.h"
#include "tests/geometry/GeometryTestSupport.h"
#include "tests/geometry/OutlineFamilies.h"

using namespace shapes;

namespace {

constexpr double kPi = std::numbers::pi;

using Random = std::mt19937;

float Snap(double v, double grid) { return static_cast<float>(std::round(v / grid) * grid); }

double Uniform(Random& random, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
}

int Count(Random& random, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
}

// n vertices anywhere in the box, on the grid: self-intersecting as often as not.
Shape Scribble(Random& random, int n, double lo, double hi, double grid) {
    std::vector<PointF> v;
    for (int k = 0; k < n; ++k) {
        v.push_back({Snap(Uniform(random, lo, hi), grid), Snap(Uniform(random, lo, hi), grid)});
    }
    return ShapeFromVertices(std::move(v));
}

// A simple polygon, star-shaped about (cx, cy), with radii in [r lo, r hi]: concave
// wherever a radius drops.
Shape JaggedDisc(Random& random, int n, double cx, double cy, double rlo, double rhi, double grid) {
    std::vector<PointF> v;
    for (int k = 0; k < n; ++k) {
        const double angle = 6.283185307179586 * k / n;
        const double r = Uniform(random, rlo, rhi);
        v.push_back({Snap(cx + r * std::cos(angle), grid), Snap(cy + r * std::sin(angle), grid)});
    }
    return ShapeFromVertices(std::move(v));
}

// A comb with `teeth` teeth hanging from a spine along y 0 to 4 (or, mirrored, standing
// on a spine along y 36 to 40), `offset` pixels to the right. Two combs with offsets a
// half pitch apart interlock; `reach` sets how deep the teeth go, so that they can
// stop short of the other comb's spine, touch it or cut into it.
Shape Comb(Random& random, int teeth, bool down, double offset, double reach, double grid) {
    const auto y = [down](double depth) { return static_cast<float>(down ? depth : 40 - depth); };
    std::vector<PointF> v;
    const double pitch = 8;
    std::vector<double> left, right, tip;
    for (int i = 0; i < teeth; ++i) {
        left.push_back(Snap(offset + i * pitch + Uniform(random, -0.5, 0.5), grid));
        right.push_back(Snap(offset + i * pitch + 3 + Uniform(random, -0.5, 0.5), grid));
        tip.push_back(Snap(reach + Uniform(random, -2, 2), grid));
    }
    v.push_back({static_cast<float>(left[0]), y(0)});
    v.push_back({static_cast<float>(right[teeth - 1]), y(0)});
    for (int i = teeth - 1; i >= 0; --i) {
        if (i < teeth - 1) v.push_back({static_cast<float>(right[i]), y(4)});
        v.push_back({static_cast<float>(right[i]), y(tip[i])});
        v.push_back({static_cast<float>(left[i]), y(tip[i])});
        if (i > 0) v.push_back({static_cast<float>(left[i]), y(4)});
    }
    return ShapeFromVertices(std::move(v));
}

// Moves every vertex by (dx, dy) through Position, leaving the box as it was.
Shape Shifted(Shape shape, float dx, float dy, bool refreshBox) {
    shape.Position = AddPoints(shape.Position, {dx, dy});
    if (refreshBox) UpdateBounds(shape);
    return shape;
}

// A copy of `shape` with every vertex multiplied by `factor` (a power of two, so exact).
Shape Scaled(Shape shape, float factor) {
    for (PointF& v : shape.Vertices) v = {v.x * factor, v.y * factor};
    UpdateBounds(shape);
    return shape;
}

// The outline of `shape` turned by `angle` about the origin and moved by (dx, dy), each
// vertex rounded to float once.
Shape Turned(const Shape& shape, double angle, double dx, double dy) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    std::vector<PointF> v;
    for (int k = 0; k < shape.VertexCount; ++k) {
        const PointF p = AbsoluteVertex(shape, k);
        v.push_back({static_cast<float>(dx + c * p.x - s * p.y),
                     static_cast<float>(dy + s * p.x + c * p.y)});
    }
    return ShapeFromVertices(std::move(v));
}

// A copy of `shape` with one vertex set to `at` (absolute), box refreshed.
Shape WithVertex(Shape shape, int k, PointF at) {
    shape.Vertices[static_cast<std::size_t>(k)] = SubtractPoints(at, shape.Position);
    UpdateBounds(shape);
    return shape;
}

struct ShapePair {
    Shape a;
    Shape b;
};

// A point of b, a vertex or a point of an edge at a quarter step, moved by one of
// `offsets` (or not) along each axis: on b, or a hair away from it.
PointF PointAgainst(Random& r, const Shape& b, std::span<const double> offsets) {
    const int k = Count(r, 0, b.VertexCount - 1);
    const PointF p = AbsoluteVertex(b, k);
    const PointF q = AbsoluteVertex(b, (k + 1) % b.VertexCount);
    const double t = Count(r, 0, 1) ? 0 : Count(r, 0, 4) / 4.0;
    const double d =
        offsets[static_cast<std::size_t>(Count(r, 0, static_cast<int>(offsets.size()) - 1))];
    return {static_cast<float>(p.x + t * (q.x - p.x) + d * Count(r, -1, 1)),
            static_cast<float>(p.y + t * (q.y - p.y) + d * Count(r, -1, 1))};
}

// The pair with the vertex of a nearest to a point against b (PointAgainst) moved onto
// it. Moving the nearest vertex keeps its edges mostly clear of b.
ShapePair PushedAgainstTheOther(Random& r, ShapePair pair) {
    const double offsets[] = {0, 0x1p-20, 1.0 / 4096, 1.0 / 64, 0.5};
    const PointF at = PointAgainst(r, pair.b, offsets);
    int nearest = 0;
    double best = HUGE_VAL;
    for (int j = 0; j < pair.a.VertexCount; ++j) {
        const PointF v = AbsoluteVertex(pair.a, j);
        const double d2 = (v.x - at.x) * (v.x - at.x) + (v.y - at.y) * (v.y - at.y);
        if (d2 < best) {
            best = d2;
            nearest = j;
        }
    }
    pair.a = WithVertex(std::move(pair.a), nearest, at);
    return pair;
}

// A LongSpikes pair of 2 to `mostTeeth` teeth a side, at one of the benchmark's angles.
ShapePair TurnedLongSpikes(Random& r, int mostTeeth) {
    const double angles[] = {0, 0.35, 0.785, 1.2};
    auto [a, b] = MakeOutlinePair(OutlineFamily::LongSpikes, 4 * Count(r, 2, mostTeeth),
                                  angles[Count(r, 0, 3)], static_cast<std::uint32_t>(r()));
    return {std::move(a), std::move(b)};
}

// Any of the outline families.
OutlineFamily AnyFamily(Random& r) {
    return kOutlineFamilies[Count(r, 0, static_cast<int>(std::size(kOutlineFamilies)) - 1)];
}

// A pair of any family with 4 x fewest to 4 x most vertices a side, at any angle.
ShapePair AnyTurnedFamilyPair(Random& r, int fewest, int most) {
    const OutlineFamily family = AnyFamily(r);
    const int n = 4 * Count(r, fewest, most);
    const double angle = Uniform(r, 0, 6.283185307179586);
    auto [a, b] = MakeOutlinePair(family, n, angle, static_cast<std::uint32_t>(r()));
    return {std::move(a), std::move(b)};
}

// An outline of `diameters` near-diameters of a circle of `radius` (its vertices the ends,
// in pairs) and one whose vertices alternate between the gaps of those ends on one half of
// the circle and points outside it, closing round the other half far out. Each vertex on
// the circle lies on, or within rounding of, the circle over each diameter, where
// SignedAngle's guard takes hold of every one of them at once.
ShapePair FanOfDiameters(Random& r, int diameters, double radius) {
    const double turn = Uniform(r, 0, 2 * kPi);
    const auto at = [&](double angle, double distance) {
        return PointF{static_cast<float>(distance * std::cos(angle + turn)),
                      static_cast<float>(distance * std::sin(angle + turn))};
    };
    std::vector<PointF> fan;
    std::vector<PointF> around;
    for (int j = 0; j < diameters; ++j) {
        const double angle = kPi * (j + 0.25) / diameters;
        fan.push_back(at(angle, radius));
        fan.push_back(at(angle + kPi, radius));
        around.push_back(at(kPi + kPi * (j + 0.75) / diameters, radius));
        around.push_back(at(kPi + kPi * (j + 1.25) / diameters, 1.5 * radius));
    }
    for (int j = 0; j <= 16; ++j) around.push_back(at(2 * kPi - kPi * j / 16, 2 * radius));
    return {ShapeFromVertices(std::move(fan)), ShapeFromVertices(std::move(around))};
}

// A zigzag of n vertices up and back down a strip `width` wide along x (along y where
// `acrossY`) at the origin, 2 x `half` long. A subnormal width leaves the buckets of the
// crossing bounds a span that no float scale spans.
Shape Sliver(int n, float width, double half, bool acrossY) {
    std::vector<PointF> v;
    const int up = n / 2;
    for (int k = 0; k < n; ++k) {
        const int step = k < up ? k : n - 1 - k;
        const float along = static_cast<float>(-half + 2 * half * step / std::max(up - 1, 1));
        const float across = (k + (k < up ? 0 : 1)) % 2 == 0 ? 0.0f : width;
        v.push_back(acrossY ? PointF{along, across} : PointF{across, along});
    }
    return ShapeFromVertices(std::move(v));
}

// One family of inputs: `make` builds a pair from a seeded generator.
struct Family {
    std::string name;
    int pairs;
    bool bothVerdicts;  // the family is built to give true and false answers
    std::function<ShapePair(Random&)> make;
};

std::vector<Family> Families() {
    return {
        {"ScribblesOnCoarseGrid", 3000, true,
         [](Random& r) {
             // Integer coordinates in a small box: shared vertices, vertices on edges,
             // collinear and overlapping edges, repeated vertices.
             return ShapePair{Scribble(r, Count(r, 3, 9), 0, 6, 1),
                              Scribble(r, Count(r, 3, 9), 0, 6, 1)};
         }},
        {"ScribblesOnFineGrid", 2000, true,
         [](Random& r) {
             const double shift = Uniform(r, 0, 100);
             return ShapePair{Scribble(r, Count(r, 3, 40), -50, 50, 1.0 / 64),
                              Scribble(r, Count(r, 3, 20), shift - 15, shift + 85, 1.0 / 64)};
         }},
        {"TinyShapesWhereTheGuardDecides", 3000, true,
         [](Random& r) {
             // Every dot product is below 0.001 here, so SignedAngle's guard answers for
             // the true angle and points outside can count as inside.
             return ShapePair{Scribble(r, Count(r, 3, 6), 0, 0.05, 1.0 / 4096),
                              Scribble(r, Count(r, 3, 6), 0, 0.05, 1.0 / 4096)};
         }},
        {"TinyShapesWithManyVertices", 1500, false,
         [](Random& r) {
             // As above, with enough vertices for runs of edges that lie a hair away from
             // the point to be taken whole: their bound must cover the guard as well.
             // Such scribbles nearly always overlap, so only true verdicts are expected.
             return ShapePair{Scribble(r, Count(r, 3, 12), 0, 0.05, 1.0 / 4096),
                              Scribble(r, Count(r, 9, 40), 0, 0.05, 1.0 / 4096)};
         }},
        {"VertexNextToAVertex", 3000, true,
         [](Random& r) {
             ShapePair pair{JaggedDisc(r, Count(r, 3, 30), 0, 0, 10, 20, 1.0 / 64),
                            JaggedDisc(r, Count(r, 3, 30), 40, 0, 10, 20, 1.0 / 64)};
             const PointF target = AbsoluteVertex(pair.b, Count(r, 0, pair.b.VertexCount - 1));
             const double offsets[] = {0, 1.0 / 64, 1.0 / 4096, 0x1p-20, 0.03, 0.5};
             const double d = offsets[Count(r, 0, 5)];
             const PointF at{static_cast<float>(target.x + d * Count(r, -1, 1)),
                             static_cast<float>(target.y + d * Count(r, -1, 1))};
             pair.a = WithVertex(std::move(pair.a), Count(r, 0, pair.a.VertexCount - 1), at);
             return pair;
         }},
        {"VertexOnOrNextToAnEdge", 3000, true,
         [](Random& r) {
             ShapePair pair{JaggedDisc(r, Count(r, 3, 30), 0, 0, 10, 20, 1.0 / 64),
                            JaggedDisc(r, Count(r, 3, 30), 40, 0, 10, 20, 1.0 / 64)};
             const int k = Count(r, 0, pair.b.VertexCount - 1);
             const PointF p = AbsoluteVertex(pair.b, k);
             const PointF q = AbsoluteVertex(pair.b, (k + 1) % pair.b.VertexCount);
             const double t = Count(r, 0, 8) / 8.0;
             const double nudge = Count(r, -2, 2) * 0x1p-18;
             const PointF at{static_cast<float>(p.x + t * (q.x - p.x) + nudge),
                             static_cast<float>(p.y + t * (q.y - p.y) - nudge)};
             pair.a = WithVertex(std::move(pair.a), Count(r, 0, pair.a.VertexCount - 1), at);
             return pair;
         }},
        {"NestedDiscs", 1500, true,
         [](Random& r) {
             // Outlines apart, the inner one wholly inside or, shifted, partly out.
             const double shift = Uniform(r, 0, 30);
             return ShapePair{JaggedDisc(r, Count(r, 3, 200), 0, 0, 18, 25, 1.0 / 64),
                              JaggedDisc(r, Count(r, 3, 200), shift, 0, 4, 8, 1.0 / 64)};
         }},
        {"InterlockedCombs", 600, true,
         [](Random& r) {
             // Reach below 32 keeps the teeth off the other spine; 32 touches it (at
             // the teeth that do not shrink); beyond cuts in.
             const int teeth = Count(r, 2, 40);
             const double reach = Count(r, 0, 1) ? 28 : Uniform(r, 28, 36);
             return ShapePair{Comb(r, teeth, true, 0, reach, 1.0 / 64),
                              Comb(r, teeth, false, 4, reach, 1.0 / 64)};
         }},
        {"CombsWithAVertexPushedAgainstTheOther", 800, true,
         [](Random& r) {
             // Interlocked combs, apart, with one vertex of the first moved onto, or a
             // hair away from, a vertex or an edge of the second: the far runs found
             // for that vertex's group must still be far from that vertex, and its near
             // edges must catch the contact.
             const int teeth = Count(r, 2, 40);
             ShapePair pair{Comb(r, teeth, true, 0, 28, 1.0 / 64),
                            Comb(r, teeth, false, 4, 28, 1.0 / 64)};
             return PushedAgainstTheOther(r, std::move(pair));
         }},
        {"TinyInterlockedCombs", 1000, false,
         [](Random& r) {
             // Combs shrunk to a few hundredths of a pixel: most dot products fall under
             // SignedAngle's guard, so the float sum can say "inside" where the point is
             // out, and runs of the other comb that look far from a group are barely so.
             const int teeth = Count(r, 2, 30);
             const double reach = Uniform(r, 26, 33);
             const float factor = Count(r, 0, 1) ? 0x1p-10f : 0x1p-11f;
             return ShapePair{Scaled(Comb(r, teeth, true, 0, reach, 1.0 / 64), factor),
                              Scaled(Comb(r, teeth, false, 4, reach, 1.0 / 64), factor)};
         }},
        {"LargeInterlockedCombs", 6, false,
         [](Random& r) {
             // Deep trees on both sides, so that far runs are found at many levels of
             // the vertices' tree and handed down. Only apart combs: every vertex of
             // both is tested.
             const int teeth = Count(r, 100, 300);
             return ShapePair{Comb(r, teeth, true, 0, 28, 1.0 / 64),
                              Comb(r, teeth, false, 4, 28, 1.0 / 64)};
         }},
        {"CombsTouchingSideBySide", 300, true,
         [](Random& r) {
             // The offset places teeth against each other: zero gaps, exact contact.
             const int teeth = Count(r, 2, 20);
             return ShapePair{Comb(r, teeth, true, 0, 30, 1.0 / 2),
                              Comb(r, teeth, false, Count(r, 3, 5), 30, 1.0 / 2)};
         }},
        {"DiagonalCombsAHairApart", 200, true,
         [](Random& r) {
             // Interlocked combs whose teeth often touch (a gap of 0 on the half-pixel grid),
             // turned onto a diagonal and moved up to 1e5 pixels away, so that rounding
             // leaves the touching teeth a hair apart or a hair across: the trees' diagonal
             // boxes, which such long runs of edges come to need, must still find every
             // contact and every near pair.
             const int teeth = Count(r, 20, 60);
             const double angle =
                 0.7853981633974483 * (2 * Count(r, 0, 3) + 1) + Count(r, -1, 1) * 1e-3;
             const double far[] = {0, 1000, 100000};
             const double dx = far[Count(r, 0, 2)];
             const double dy = far[Count(r, 0, 2)];
             return ShapePair{Turned(Comb(r, teeth, true, 0, 28, 1.0 / 2), angle, dx, dy),
                              Turned(Comb(r, teeth, false, 4, 28, 1.0 / 2), angle, dx, dy)};
         }},
        {"LargeShapes", 40, true,
         [](Random& r) {
             const int n = Count(r, 500, 3000);
             const double shift = Uniform(r, 0, 60);
             return ShapePair{JaggedDisc(r, n, 0, 0, 25, 30, 1.0 / 64),
                              JaggedDisc(r, n, shift, 0, 10, 26, 1.0 / 64)};
         }},
        {"OutlineFamiliesTurned", 240, true,
         [](Random& r) {
             // The benchmark's families at any angle and size: combs and long spikes with
             // diagonal teeth, spiral bands wound into each other, random stars apart and
             // crossing.
             return AnyTurnedFamilyPair(r, 1, 128);
         }},
        {"OutlineFamiliesShrunk", 240, false,
         [](Random& r) {
             // The same shrunk to a few pixels or less, where the teeth and bands lie within
             // a hair of each other and SignedAngle's guard takes many edges.
             ShapePair pair = AnyTurnedFamilyPair(r, 1, 64);
             const float factor = Count(r, 0, 1) ? 0x1p-8f : 0x1p-14f;
             return ShapePair{Scaled(std::move(pair.a), factor), Scaled(std::move(pair.b), factor)};
         }},
        {"OutlineFamiliesWithAVertexMoved", 240, true,
         [](Random& r) {
             // A family pair with one vertex of the first moved onto, or a hair away from,
             // a vertex or an edge of the second.
             ShapePair pair = AnyTurnedFamilyPair(r, 2, 64);
             const double offsets[] = {0, 0x1p-20, 1.0 / 4096, 1.0 / 64};
             const PointF at = PointAgainst(r, pair.b, offsets);
             pair.a = WithVertex(std::move(pair.a), Count(r, 0, pair.a.VertexCount - 1), at);
             return pair;
         }},
        {"LongSpikesTurned", 48, false,
         [](Random& r) {
             // Turned, the edges of the two outlines run diagonally, 1 to 3 pixels apart,
             // for 1,000 pixels.
             return TurnedLongSpikes(r, 64);
         }},
        {"LongSpikesShrunk", 24, false,
         [](Random& r) {
             // Their teeth a tenth of a pixel apart or less, where the vertex tests end by
             // runs of outer edges after trying cells of outer vertices.
             ShapePair pair = TurnedLongSpikes(r, 96);
             const float factor = Count(r, 0, 1) ? 0x1p-6f : 0x1p-7f;
             return ShapePair{Scaled(std::move(pair.a), factor), Scaled(std::move(pair.b), factor)};
         }},
        {"LongSpikesWithAVertexPushedAgainstTheOther", 300, true,
         [](Random& r) {
             // Among the points pushed against: points far along a long diagonal edge.
             return PushedAgainstTheOther(r, TurnedLongSpikes(r, 32));
         }},
        {"FansOfDiameters", 200, true,
         [](Random& r) {
             // From circles small enough that the guard's errors of all the diameters add
             // up to an inside, to large ones where they stay far below it.
             const double radii[] = {0.5, 2, 10, 100};
             return FanOfDiameters(r, Count(r, 2, 40),
                                   radii[Count(r, 0, 3)] * Uniform(r, 0.9, 1.1));
         }},
        {"SubnormalSlivers", 200, true,
         [](Random& r) {
             // A sliver as wide as the least subnormal, another subnormal, the least normal
             // float or a plain small width, in a disc round it or beside one. Long enough
             // to reach into the boxes of the disc's runs of edges, so that their vertices
             // are tested against it, and at times out of the disc.
             const float widths[] = {0x1p-149f, 1e-40f, 0x1p-126f, 1e-6f};
             ShapePair pair{
                 Sliver(Count(r, 40, 400), widths[Count(r, 0, 3)], Uniform(r, 3, 5.5),
                        Count(r, 0, 1) == 1),
                 JaggedDisc(r, Count(r, 12, 80), Count(r, 0, 1) == 1 ? 0 : 30, 0, 5, 12, 1.0 / 64)};
             if (Count(r, 0, 1) == 1) std::swap(pair.a, pair.b);
             return pair;
         }},
        {"CollinearAndRepeatedVertices", 2000, true,
         [](Random& r) {
             // All vertices of one shape on a line, some repeated.
             ShapePair pair{Scribble(r, Count(r, 3, 8), 0, 8, 1), {}};
             std::vector<PointF> line;
             const int n = Count(r, 3, 8);
             for (int k = 0; k < n; ++k) {
                 const float t = static_cast<float>(Count(r, 0, 8));
                 line.push_back({t, t * 0.5f});
             }
             pair.b = ShapeFromVertices(std::move(line));
             return pair;
         }},
        {"StaleBoxes", 2000, true,
         [](Random& r) {
             // The stored box no longer matches the outline: both tests must read it the
             // same way.
             Shape a = JaggedDisc(r, Count(r, 3, 30), 0, 0, 5, 12, 1.0 / 64);
             Shape b = JaggedDisc(r, Count(r, 3, 30), 10, 0, 5, 12, 1.0 / 64);
             return ShapePair{Shifted(std::move(a), static_cast<float>(Count(r, -8, 8)),
                                      static_cast<float>(Count(r, -8, 8)), false),
                              std::move(b)};
         }},
        {"CountsAgainstStorage", 1000, true,
         [](Random& r) {
             // VertexCount below, at or beyond the stored vertices, down to fewer than three.
             Shape a = JaggedDisc(r, Count(r, 3, 12), 0, 0, 5, 12, 1.0 / 64);
             Shape b = JaggedDisc(r, Count(r, 3, 12), 8, 0, 5, 12, 1.0 / 64);
             a.VertexCount = Count(r, -1, a.VertexCount + 3);
             b.VertexCount = Count(r, 0, b.VertexCount + 3);
             return ShapePair{std::move(a), std::move(b)};
         }},
        {"NonFiniteAndHugeCoordinates", 500, false,
         [](Random& r) {
             ShapePair pair{JaggedDisc(r, Count(r, 3, 10), 0, 0, 5, 12, 1.0 / 64),
                            JaggedDisc(r, Count(r, 3, 10), 8, 0, 5, 12, 1.0 / 64)};
             const float odd[] = {std::numeric_limits<float>::quiet_NaN(),
                                  std::numeric_limits<float>::infinity(), -1e20f, 3e15f};
             Shape& target = Count(r, 0, 1) ? pair.a : pair.b;
             target.Vertices[0].x = odd[Count(r, 0, 3)];
             UpdateBounds(target);
             return pair;
         }},
    };
}

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

class ShapesIntersectAccelerationTest : public testing::TestWithParam<Family> {};

TEST_P(ShapesIntersectAccelerationTest, SameVerdictAsTheDefinition) {
    const Family& family = GetParam();
    Random random(12345);
    int trueVerdicts = 0;
    int falseVerdicts = 0;
    for (int i = 0; i < family.pairs; ++i) {
        const ShapePair pair = family.make(random);
        SCOPED_TRACE("pair " + std::to_string(i));
        const bool expected = ShapesIntersectDefinition(pair.a, pair.b);
        ASSERT_EQ(ShapesIntersect(pair.a, pair.b), expected);
        ASSERT_EQ(ShapesIntersect(pair.b, pair.a), ShapesIntersectDefinition(pair.b, pair.a));
        (expected ? trueVerdicts : falseVerdicts)++;
    }
    if (family.bothVerdicts) {
        EXPECT_GT(trueVerdicts, family.pairs / 50) << "the family hardly ever intersects";
        EXPECT_GT(falseVerdicts, family.pairs / 50) << "the family hardly ever stays apart";
    }
}

// True when PointInShape(vertex, outer) holds for some vertex of `inner`: the last two
// steps of the definition, one side.
bool AnyVertexInsideByDefinition(const Shape& inner, const Shape& outer) {
    for (std::int32_t k = 0; k < UsedVertexCount(inner); ++k) {
        if (PointInShape(AbsoluteVertex(inner, k), outer)) return true;
    }
    return false;
}

// The vertex tests alone, whatever the edges do: in pairs whose outlines meet, the full
// verdict would hide a wrong vertex answer behind the edge test. The marks come from a
// complete search, as they must wherever the vertex tests run; both walks of the outer
// outline must give PointInShape's answers.
TEST_P(ShapesIntersectAccelerationTest, VertexTestsAsPointInShape) {
    const Family& family = GetParam();
    Random random(12345);
    OutlineTree treeA;
    OutlineTree treeB;
    NearEdges near;
    VertexContainment containment;
    for (int i = 0; i < family.pairs; ++i) {
        const ShapePair pair = family.make(random);
        if (!BuildOutlineTree(pair.a, treeA) || !BuildOutlineTree(pair.b, treeB)) {
            continue;  // ShapesIntersect hands such pairs to the definition
        }
        SCOPED_TRACE("pair " + std::to_string(i));
        const bool aInB = AnyVertexInsideByDefinition(pair.a, pair.b);
        const bool bInA = AnyVertexInsideByDefinition(pair.b, pair.a);
        SearchEdgePairs(treeA, treeB, near, PairSearch::Complete);
        // By runs of outer edges (cells where those run long), and by cells from the start.
        for (const OuterPieces pieces : {OuterPieces::RunsUntilLong, OuterPieces::Cells}) {
            ASSERT_EQ(containment.AnyVertexInside(treeA, near.a, pair.b, treeB, pieces), aInB);
            ASSERT_EQ(containment.AnyVertexInside(treeB, near.b, pair.a, treeA, pieces), bInA);
        }
        // The small-outline path, whatever the size.
        ASSERT_EQ(AnyVertexInsideByEveryEdge(treeA, pair.b, treeB), aInB);
        ASSERT_EQ(AnyVertexInsideByEveryEdge(treeB, pair.a, treeA), bInA);
    }
}

// The plane sweep in place of the trees, and the small outlines' search of every pair: the
// same meeting. The sweep's marks still let the vertex tests give PointInShape's answers,
// by either walk. The sweep takes over only from a joint width plus height of 1; below it
// the trees keep the search.
TEST_P(ShapesIntersectAccelerationTest, SweptEdgePairsGiveTheSameAnswers) {
    const Family& family = GetParam();
    Random random(4321);
    OutlineTree treeA;
    OutlineTree treeB;
    NearEdges near;
    VertexContainment containment;
    for (int i = 0; i < family.pairs; ++i) {
        const ShapePair pair = family.make(random);
        if (!BuildOutlineTree(pair.a, treeA) || !BuildOutlineTree(pair.b, treeB)) continue;
        SCOPED_TRACE("pair " + std::to_string(i));
        const bool meet =
            SearchEdgePairs(treeA, treeB, near, PairSearch::Complete, PairSweep::Never);
        ASSERT_FALSE(near.swept);
        // The small-outline search too, whatever the size, from either side.
        ASSERT_EQ(AnyEdgePairIntersectsByEveryPair(treeA, treeB), meet);
        ASSERT_EQ(AnyEdgePairIntersectsByEveryPair(treeB, treeA), meet);
        ASSERT_EQ(SearchEdgePairs(treeA, treeB, near, PairSearch::Complete, PairSweep::Always),
                  meet);
        const Extents both = ExtentsUnion(treeA.nodes[0].box, treeB.nodes[0].box);
        const double span = (double{both.maxX} - both.minX) + (double{both.maxY} - both.minY);
        ASSERT_EQ(near.swept, span >= 1);
        const bool aInB = AnyVertexInsideByDefinition(pair.a, pair.b);
        const bool bInA = AnyVertexInsideByDefinition(pair.b, pair.a);
        for (const OuterPieces pieces : {OuterPieces::RunsUntilLong, OuterPieces::Cells}) {
            ASSERT_EQ(containment.AnyVertexInside(treeA, near.a, pair.b, treeB, pieces), aInB);
            ASSERT_EQ(containment.AnyVertexInside(treeB, near.b, pair.a, treeA, pieces), bInA);
        }
        ASSERT_EQ(
            SearchEdgePairs(treeA, treeB, near, PairSearch::UntilFirstMeeting, PairSweep::Always),
            meet);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, ShapesIntersectAccelerationTest, testing::ValuesIn(Families()),
                         [](const testing::TestParamInfo<Family>& info) {
                             return info.param.name;
                         });

// PointInShape(point, shape) through both vertex-test paths, with the point as the only
// vertex of a degenerate triangle (its three edges of length zero): the tree path must
// give PointInShape's answer from its marks, leaves and carried winding number, by runs
// of outer edges and by cells of outer vertices alike, and the small-outline path from
// every edge.
bool PointInShapeThroughTheTree(const PointF& point, const Shape& shape) {
    const Shape single = ShapeFromVertices({point, point, point});
    OutlineTree inner;
    OutlineTree outer;
    if (!BuildOutlineTree(single, inner) || !BuildOutlineTree(shape, outer)) {
        ADD_FAILURE() << "no trees";
        return false;
    }
    NearEdges near;
    SearchEdgePairs(inner, outer, near, PairSearch::Complete);
    VertexContainment containment;
    const bool byRuns = containment.AnyVertexInside(inner, near.a, shape, outer);
    if (containment.AnyVertexInside(inner, near.a, shape, outer, OuterPieces::Cells) != byRuns) {
        ADD_FAILURE() << "the cells of outer vertices disagree with the runs of outer edges";
    }
    return byRuns;
}

TEST(VertexContainmentTest, SinglePointsAsPointInShape) {
    Random random(777);
    OutlineTree tree;
    OutlineTree single;  // the point alone, as the small-outline path takes vertices
    int insides = 0;
    for (int i = 0; i < 3000; ++i) {
        const bool tiny = i % 3 == 0;
        const Shape shape = tiny ? Scribble(random, Count(random, 3, 8), 0, 0.05, 1.0 / 4096)
                                 : JaggedDisc(random, Count(random, 3, 60), 0, 0, 5, 20, 1.0 / 64);
        ASSERT_TRUE(BuildOutlineTree(shape, tree));
        for (int j = 0; j < 20; ++j) {
            const double extent = tiny ? 0.06 : 22;
            PointF point{Snap(Uniform(random, -extent, extent), tiny ? 1.0 / 8192 : 1.0 / 64),
                         Snap(Uniform(random, -extent, extent), tiny ? 1.0 / 8192 : 1.0 / 64)};
            if (j % 5 == 0) {
                // On or right next to a vertex.
                const PointF v = AbsoluteVertex(shape, Count(random, 0, shape.VertexCount - 1));
                point = {v.x + static_cast<float>(Count(random, -1, 1)) * 0x1p-14f, v.y};
            }
            SCOPED_TRACE("shape " + std::to_string(i) + " point " + std::to_string(j));
            const bool inside = PointInShape(point, shape);
            insides += inside;
            ASSERT_EQ(PointInShapeThroughTheTree(point, shape), inside);
            single.vertices = {point};
            ASSERT_EQ(AnyVertexInsideByEveryEdge(single, shape, tree), inside);
        }
    }
    EXPECT_GT(insides, 3000);
    EXPECT_LT(insides, 3000 * 19);
}

// A pair of the outline families with the trees of both.
struct FamilyTrees {
    Shape a;
    Shape b;
    OutlineTree treeA;
    OutlineTree treeB;
};

void BuildFamilyTrees(OutlineFamily family, std::int32_t n, double angle, FamilyTrees& pair,
                      float scale = 1) {
    std::tie(pair.a, pair.b) = MakeOutlinePair(family, n, angle, 7u);
    if (scale != 1) {
        pair.a = Scaled(std::move(pair.a), scale);
        pair.b = Scaled(std::move(pair.b), scale);
    }
    ASSERT_TRUE(BuildOutlineTree(pair.a, pair.treeA));
    ASSERT_TRUE(BuildOutlineTree(pair.b, pair.treeB));
}

// The proof must carry the benchmark's apart families by itself: a vertex handed to
// PointInShape costs a pass over the other outline, and a proof that always declined
// would still give the right answers. Long spikes turned off the axes run at 4,096
// vertices too, where their axis lines meet too many edges to prove and the diagonal lines
// (near 0.785 rad) or the half-lines take over. Shrunk 64-fold, their teeth a tenth of a
// pixel apart, the cells of outer vertices near each inner one are too many to charge, and
// from 1,024 vertices on the walk goes back to the runs of outer edges.
TEST(VertexContainmentTest, ApartFamiliesNeedNoPointInShape) {
    struct Case {
        OutlineFamily family;
        double angle;
        bool full = false;  // at 4,096 vertices too
        float scale = 1;
    };
    for (const Case c :
         {Case{OutlineFamily::InterlockedCombs, 0}, Case{OutlineFamily::InterlockedCombs, 0.785},
          Case{OutlineFamily::InterlockedCombs, 1.5707963267948966},
          Case{OutlineFamily::LongSpikes, 0}, Case{OutlineFamily::LongSpikes, 0.35},
          Case{OutlineFamily::LongSpikes, 0.6, true}, Case{OutlineFamily::LongSpikes, 0.785, true},
          Case{OutlineFamily::LongSpikes, 1.2}, Case{OutlineFamily::LongSpikes, 0, false, 0x1p-6f},
          Case{OutlineFamily::LongSpikes, 0.785, false, 0x1p-6f},
          Case{OutlineFamily::InterleavedSpirals, 0}, Case{OutlineFamily::RandomStarsApart, 0},
          Case{OutlineFamily::ApartDiscs, 0.3}}) {
        for (const std::int32_t n : {256, 1024, 4096}) {
            if (n == 4096 && !c.full) continue;
            // At 256 vertices the first vertices the choice rests on are a large share of
            // all of them, and the cells may well finish.
            if (n == 256 && c.scale != 1) continue;
            SCOPED_TRACE(std::string(OutlineFamilyName(c.family)) + " " + std::to_string(c.angle) +
                         " n " + std::to_string(n) + " scale " + std::to_string(c.scale));
            FamilyTrees pair;
            ASSERT_NO_FATAL_FAILURE(BuildFamilyTrees(c.family, n, c.angle, pair, c.scale));
            auto& [a, b, treeA, treeB] = pair;
            NearEdges near;
            ASSERT_FALSE(SearchEdgePairs(treeA, treeB, near, PairSearch::Complete));
            // Turned long spikes hold many vertices in their edges' discs: only they leave
            // the runs of outer edges for the cells of outer vertices, and shrunk, they
            // leave those again.
            const bool cells =
                c.family == OutlineFamily::LongSpikes && c.angle != 0 && c.scale == 1;
            VertexContainment containment;
            for (const OuterPieces pieces : {OuterPieces::RunsUntilLong, OuterPieces::Cells}) {
                EXPECT_FALSE(containment.AnyVertexInside(treeA, near.a, b, treeB, pieces));
                EXPECT_EQ(containment.Fallbacks(), 0);
                EXPECT_EQ(containment.UsedCells(), cells || pieces == OuterPieces::Cells);
                EXPECT_FALSE(containment.AnyVertexInside(treeB, near.b, a, treeA, pieces));
                EXPECT_EQ(containment.Fallbacks(), 0);
                EXPECT_EQ(containment.UsedCells(), cells || pieces == OuterPieces::Cells);
            }
        }
    }
}

// The trees' budget and its prediction: the benchmark's families stay within the budget at
// every angle and size, so that the cheaper trees keep them, and long spikes turned off
// the axes and the diagonals run past it, so that the sweep bounds their cost. The
// prediction sends those spikes to the sweep once the trees have spent a 16th of the
// budget. It sends no other family; spikes along a diagonal stay with the trees, whose
// diagonal boxes tell their teeth apart. Below 96 vertices a side the trees keep even the
// turned spikes, which cost them less there than the sweep would.
TEST(EdgePairSearchTest, OnlyLongTurnedSpikesTakeTheSweep) {
    for (const OutlineFamily family : kOutlineFamilies) {
        for (const double angle : {0.0, 0.35, 0.785, 1.2}) {
            for (const std::int32_t n : {64, 96, 256, 1024}) {
                const bool swept = family == OutlineFamily::LongSpikes &&
                                   (angle == 0.35 || angle == 1.2) && n >= 96;
                SCOPED_TRACE(std::string(OutlineFamilyName(family)) + " " + std::to_string(angle) +
                             " n " + std::to_string(n));
                FamilyTrees pair;
                ASSERT_NO_FATAL_FAILURE(BuildFamilyTrees(family, n, angle, pair));
                NearEdges near;
                SearchEdgePairs(pair.treeA, pair.treeB, near, PairSearch::UntilFirstMeeting);
                EXPECT_EQ(near.swept, swept);
                EXPECT_EQ(near.predicted, swept);
            }
        }
    }
}

// The prediction on classes of inputs, in complete searches so that no meeting ends the
// trees early: long edges crowded against the other outline's (turned long spikes, and
// scribbles whose edges cross the whole box) go to the sweep; long spikes along the axes,
// whose long edges have boxes of no area, and along a diagonal, whose diagonal boxes are
// thin, the other families at any angle and outlines of short edges do not, though turned
// combs cost the trees enough to be predicted.
TEST(EdgePairSearchTest, PredictionSendsOnlyCrowdedLongEdgesToTheSweep) {
    constexpr double kQuarterTurn = 1.5707963267948966;
    // 64 to 2,048 vertices a side.
    const auto familyPair = [](Random& r, OutlineFamily family, double angle) {
        auto [a, b] =
            MakeOutlinePair(family, 4 * Count(r, 16, 512), angle, static_cast<std::uint32_t>(r()));
        return ShapePair{std::move(a), std::move(b)};
    };
    struct Row {
        std::string name;
        bool predicted;
        std::function<ShapePair(Random&)> make;
    };
    const std::vector<Row> rows = {
        {"LongSpikesTurned", true,
         [&](Random& r) {
             // 0.4 to 0.65 and 0.92 to 1.17 radians off an axis the trees need 1.1 budgets
             // or more, from 256 vertices on; nearer the diagonal, less.
             const double off = Count(r, 0, 1) ? Uniform(r, 0.4, 0.65) : Uniform(r, 0.92, 1.17);
             const double angle = off + kQuarterTurn * Count(r, 0, 3);
             auto [a, b] = MakeOutlinePair(OutlineFamily::LongSpikes, 4 * Count(r, 64, 512), angle,
                                           static_cast<std::uint32_t>(r()));
             return ShapePair{std::move(a), std::move(b)};
         }},
        {"ScribblesAcrossTheBox", true,
         [](Random& r) {
             return ShapePair{Scribble(r, Count(r, 160, 320), 0, 1000, 1.0 / 64),
                              Scribble(r, Count(r, 160, 320), 0, 1000, 1.0 / 64)};
         }},
        {"LongSpikesAlongTheAxes", false,
         [&](Random& r) {
             return familyPair(r, OutlineFamily::LongSpikes, kQuarterTurn * Count(r, 0, 3));
         }},
        {"LongSpikesAlongADiagonal", false,
         [&](Random& r) {
             // Within 0.01 radians of a diagonal the trees need at most 0.81 budgets.
             const double off = Uniform(r, 0.775, 0.795);
             return familyPair(r, OutlineFamily::LongSpikes, off + kQuarterTurn * Count(r, 0, 3));
         }},
        {"ShortTeethAtAnyAngle", false,
         [&](Random& r) {
             // Turned, these cost the trees 0.3 to 0.6 budgets: the prediction is made.
             return familyPair(r, OutlineFamily::InterlockedCombs,
                               Uniform(r, 0, 6.283185307179586));
         }},
        {"OtherFamiliesAtAnyAngle", false,
         [&](Random& r) {
             OutlineFamily family = AnyFamily(r);
             while (family == OutlineFamily::LongSpikes ||
                    family == OutlineFamily::InterlockedCombs) {
                 family = AnyFamily(r);
             }
             return familyPair(r, family, Uniform(r, 0, 6.283185307179586));
         }},
        {"JaggedDiscsOfShortEdges", false,
         [](Random& r) {
             const int n = Count(r, 256, 2048);
             return ShapePair{JaggedDisc(r, n, 0, 0, 99, 100, 1.0 / 64),
                              JaggedDisc(r, n, Uniform(r, 0, 150), 0, 99, 100, 1.0 / 64)};
         }},
    };
    OutlineTree treeA;
    OutlineTree treeB;
    NearEdges near;
    for (const Row& row : rows) {
        Random random(2024);
        for (int i = 0; i < 8; ++i) {
            const ShapePair pair = row.make(random);
            SCOPED_TRACE(row.name + " pair " + std::to_string(i));
            ASSERT_TRUE(BuildOutlineTree(pair.a, treeA));
            ASSERT_TRUE(BuildOutlineTree(pair.b, treeB));
            SearchEdgePairs(treeA, treeB, near, PairSearch::Complete);
            EXPECT_EQ(near.predicted, row.predicted);
        }
    }
}

// Regression rows for the quirks that a shortcut for the vertex tests could get wrong.
TEST(ShapesIntersectAccelerationTest, WindingSumQuirkNextToATinyTriangle) {
    // (0.02, 0.02) lies outside the triangle (0, 0), (0.03, 0), (0, 0.03), but every dot
    // product there is below 0.001, so the guard turns the three angles into +90, -90
    // and +90 degrees and PointInShape counts the point as inside. The second shape has
    // that point as a vertex and its outline stays clear of the triangle, so the
    // definition answers true through its vertex test alone.
    const Shape triangle = ShapeFromVertices({{0, 0}, {0.03f, 0}, {0, 0.03f}});
    const Shape other = ShapeFromVertices({{0.02f, 0.02f}, {10, 0.025f}, {0.03f, 10}});
    ASSERT_TRUE(PointInShape({0.02f, 0.02f}, triangle));
    ASSERT_FALSE(0.02 + 0.02 <= 0.03);  // geometrically outside
    EXPECT_TRUE(ShapesIntersectDefinition(other, triangle));
    EXPECT_TRUE(ShapesIntersect(other, triangle));
    EXPECT_TRUE(ShapesIntersect(triangle, other));
}

// A run of edges 0.3 pixels right of the origin, all on the line x = 0.3, zigzagging so
// that each edge turns nearly a quarter turn with |dot| just under 0.001: the guard
// takes each as exactly +-pi/2, and all those small errors have one sign. The run lies
// far from the origin, but its error bound must still cover the guard; charged too
// little, the run would be taken whole and the origin proven outside, while the float
// sum passes 0.1 and PointInShape says inside.
void AppendGuardZigzag(std::vector<PointF>& v, double x, double dot, int edges) {
    double y = -x;
    v.push_back({static_cast<float>(x), static_cast<float>(y)});
    for (int k = 0; k < edges; ++k) {
        // Moving up with +dot or down with -dot, from x^2 + y y' = dot.
        y = static_cast<float>(((k % 2 == 0 ? dot : -dot) - x * x) / y);
        v.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
}

Shape GuardZigzag() {
    std::vector<PointF> v;
    AppendGuardZigzag(v, 0.3, 0.0009, 24);
    v.push_back({-1, -5});  // widens the box over the origin without winding around it
    return ShapeFromVertices(std::move(v));
}

TEST(ShapesIntersectAccelerationTest, GuardErrorsOfAFarRunAddUp) {
    const Shape zigzag = GuardZigzag();
    const PointF origin{0, 0};
    ASSERT_TRUE(PointInShape(origin, zigzag));  // geometrically outside
    EXPECT_TRUE(PointInShapeThroughTheTree(origin, zigzag));

    // The same through the vertex tests: a triangle with the origin as a vertex, clear
    // of the zigzag's outline.
    const Shape triangle = ShapeFromVertices({{0, 0}, {-0.1f, 0.2f}, {-0.2f, 0.05f}});
    ASSERT_TRUE(ShapesIntersectDefinition(triangle, zigzag));
    EXPECT_TRUE(ShapesIntersect(triangle, zigzag));
    EXPECT_TRUE(ShapesIntersect(zigzag, triangle));
}

// The same errors from two runs: a zigzag 0.3 pixels right of the origin, whose guard
// errors come just short of turning PointInShape's answer, and one 2.5 pixels right of it,
// far enough for the small outlines' test to charge its edges instead of looking at them.
// Their errors together pass 0.1f; the proof must add the far charge to the measured
// errors, or it proves the origin outside.
TEST(ShapesIntersectAccelerationTest, FarChargesAddToTheMeasuredErrors) {
    const Shape triangle = ShapeFromVertices({{0, 0}, {-0.1f, 0.2f}, {-0.2f, 0.05f}});
    std::vector<PointF> v;
    AppendGuardZigzag(v, 0.3, 0.00089, 20);
    std::vector<PointF> nearOnly = v;
    nearOnly.push_back({-1, -5});
    ASSERT_FALSE(ShapesIntersectDefinition(triangle, ShapeFromVertices(std::move(nearOnly))));

    AppendGuardZigzag(v, 2.5, 0.0009, 32);
    v.push_back({-1, -5});
    const Shape zigzags = ShapeFromVertices(std::move(v));
    ASSERT_TRUE(ShapesIntersectDefinition(triangle, zigzags));
    EXPECT_TRUE(ShapesIntersect(triangle, zigzags));
    EXPECT_TRUE(ShapesIntersect(zigzags, triangle));
    EXPECT_TRUE(PointInShapeThroughTheTree({0, 0}, zigzags));
}

// Found by the kernel fuzzer. The point (0, -7) lies a few 1e-39 left of the outline's
// nearly vertical closing edge, which therefore turns by just over -pi seen from it:
// atan(cross / dot) is far below half an ulp of pi, so SignedAngle returns +3.1415926535
// instead of about -pi. The float sum then leaves the winding number's 2 pi W, and a
// proof that charged that edge the usual rounding bound would answer wrongly.
TEST(ShapesIntersectAccelerationTest, AnEdgeTurningByNearlyHalfATurnIsMeasured) {
    const Shape outline = ShapeFromVertices(
        {{0x1.749cp-127f, -38}, {10, 10}, {-48, -38}, {-48, 50}, {50, 70}, {0x1.a97p-128f, 60}});
    const PointF point{0, -7};
    EXPECT_EQ(PointInShapeThroughTheTree(point, outline), PointInShape(point, outline));

    const Shape degenerate = ShapeFromVertices({{0, -7}, {-48, -49}, {-48, -49}, {-48, -49}});
    ASSERT_TRUE(ShapesIntersectDefinition(degenerate, outline));
    EXPECT_TRUE(ShapesIntersect(degenerate, outline));
    EXPECT_TRUE(ShapesIntersect(outline, degenerate));
}

TEST(ShapesIntersectAccelerationTest, OnlyTheLastEdgePairsTouch) {
    // The definition's double loop reaches the touching pair last; the search must find
    // it wherever it lies.
    std::vector<PointF> zigzag;
    for (int k = 0; k < 200; ++k) zigzag.push_back({static_cast<float>(k), k % 2 ? 1.0f : 0.0f});
    zigzag.push_back({199, 10});
    zigzag.push_back({0, 10});
    const Shape a = ShapeFromVertices(zigzag);
    const Shape touching = ShapeFromVertices({{0, 10}, {-5, 20}, {-10, 10}});
    const Shape apart = ShapeFromVertices({{-0.015625f, 10}, {-5, 20}, {-10, 10}});
    EXPECT_TRUE(ShapesIntersectDefinition(a, touching));
    EXPECT_TRUE(ShapesIntersect(a, touching));
    EXPECT_FALSE(ShapesIntersectDefinition(a, apart));
    EXPECT_FALSE(ShapesIntersect(a, apart));
}

}  // namespace

// An outline winding 1000 times one way around the origin in steps of a fifth of a turn
// and back in steps of a third: the winding number there is 0, but the float sum drifts
// to about 0.33 through the roundings of its additions at magnitudes near 6000, and
// PointInShape says inside. The accumulation bound must refuse to call it outside.
TEST(ShapesIntersectAccelerationTest, AngleSumDriftsOverManyTurns) {
    std::vector<PointF> v;
    const double up = 6.283185307179586 / 5;
    const double down = 6.283185307179586 / 3;
    double angle = 0;
    for (int k = 0; k < 5000; ++k, angle += up) {
        v.push_back(
            {static_cast<float>(10 * std::cos(angle)), static_cast<float>(10 * std::sin(angle))});
    }
    for (int k = 0; k < 3000; ++k) {
        angle -= down;
        v.push_back(
            {static_cast<float>(11 * std::cos(angle)), static_cast<float>(11 * std::sin(angle))});
    }
    const Shape turns = ShapeFromVertices(std::move(v));
    const PointF origin{0, 0};
    ASSERT_TRUE(PointInShape(origin, turns));  // winding number 0
    EXPECT_TRUE(PointInShapeThroughTheTree(origin, turns));
}

// The winding number may be carried only along edges that stay clear of the other
// outline. Here the inner outline starts outside the square, inside its stale box (which
// is wider than the square but only 20 high), crosses into the square at a vertex outside
// that box and goes on inside it to vertices in the box, leaving it again only outside
// the box: those vertices are inside, and carrying the winding number 0 from the start
// across the crossing edge would call them outside.
TEST(ShapesIntersectAccelerationTest, WindingCarriedOnlyAcrossClearEdges) {
    Shape square = ShapeFromVertices({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    square.BoundsMin = {-50, 40};
    square.BoundsMax = {100, 60};
    const Shape path = ShapeFromVertices(
        {{-20, 50}, {-20, 80}, {20, 80}, {20, 50}, {30, 50}, {30, 70}, {30, 130}, {-20, 130}});
    ASSERT_FALSE(PointInShape({-20, 50}, square));
    ASSERT_TRUE(PointInShape({20, 50}, square));
    OutlineTree inner;
    OutlineTree outer;
    ASSERT_TRUE(BuildOutlineTree(path, inner));
    ASSERT_TRUE(BuildOutlineTree(square, outer));
    NearEdges near;
    SearchEdgePairs(inner, outer, near, PairSearch::Complete);
    VertexContainment containment;
    EXPECT_TRUE(containment.AnyVertexInside(inner, near.a, square, outer));
}

// Every pair of edges that comes within the rounding distance is marked on both sides,
// whatever the direction of the edges: a long edge of each outline runs at a quarter of
// that distance from the other's, turned by several angles.
TEST(EdgePairSearchTest, EveryEdgeWithinTheRoundingDistanceIsMarked) {
    int apart = 0;
    for (const double angle : {0.0, 0.3, 0.785, 1.2, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE("angle " + std::to_string(angle));
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const auto turned = [c, s](double x, double y) {
            return PointF{static_cast<float>(c * x - s * y), static_cast<float>(s * x + c * y)};
        };
        // First with no gap, to learn the rounding distance of these boxes.
        std::vector<PointF> lower{turned(0, 0), turned(100, 0), turned(50, -40)};
        OutlineTree a;
        OutlineTree b;
        ASSERT_TRUE(BuildOutlineTree(ShapeFromVertices(lower), a));
        ASSERT_TRUE(
            BuildOutlineTree(ShapeFromVertices({turned(10, 0), turned(50, 40), turned(90, 0)}), b));
        const double gap = RoundingDistance(a, b) / 4;
        const Shape upper = ShapeFromVertices({turned(90, gap), turned(10, gap), turned(50, 40)});
        ASSERT_TRUE(BuildOutlineTree(upper, b));
        NearEdges near;
        const bool met = SearchEdgePairs(a, b, near, PairSearch::Complete);
        if (met) continue;  // SegmentsIntersect already speaks for the pair
        ++apart;
        EXPECT_EQ(near.a[0], 1);
        EXPECT_EQ(near.b[0], 1);
    }
    EXPECT_GE(apart, 3);
}

// The same through diagonal boxes (Lemma 1b): two runs of short edges near the origin lie
// half the rounding distance apart, each outline reaching 1,000 pixels out to one side,
// turned by several angles. Along a diagonal, the runs' diagonal boxes are far narrower
// than that distance, so that only the margin for the meeting reach and the rounding
// keeps their node pair in the search.
TEST(EdgePairSearchTest, DiagonalBoxesKeepEveryPairWithinTheRoundingDistance) {
    int apart = 0;
    constexpr double kEighthTurn = 0.7853981633974483;
    for (const double angle : {kEighthTurn, 3 * kEighthTurn, 5 * kEighthTurn, 0.3, 1.2}) {
        SCOPED_TRACE("angle " + std::to_string(angle));
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const auto outline = [c, s](double y, double far) {
            std::vector<PointF> v;
            for (int k = -4; k <= 4; ++k) {
                const double x = y > 0 ? -k : k;
                v.push_back({static_cast<float>(c * x - s * y), static_cast<float>(s * x + c * y)});
            }
            v.push_back({static_cast<float>(-s * far), static_cast<float>(c * far)});
            return ShapeFromVertices(std::move(v));
        };
        OutlineTree a;
        OutlineTree b;
        ASSERT_TRUE(BuildOutlineTree(outline(0, -1000), a));
        ASSERT_TRUE(BuildOutlineTree(outline(0, 1000), b));
        const double gap = RoundingDistance(a, b) / 2;
        ASSERT_TRUE(BuildOutlineTree(outline(gap, 1000), b));
        BuildDiagonalBoxes(a);
        BuildDiagonalBoxes(b);
        NearEdges near;
        if (SearchEdgePairs(a, b, near, PairSearch::Complete)) continue;  // met
        ++apart;
        // Edges 0 to 7 run along the near side of each.
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(near.a[k], 1) << "edge " << k << " of a";
            EXPECT_EQ(near.b[k], 1) << "edge " << k << " of b";
        }
    }
    EXPECT_GE(apart, 3);
}

// The vertex proofs fill the edges' discs a block at a time as they reach them; filled so,
// every disc must be the one PlainEdgeDiscOf gives, the closing edge and a last block of
// fewer than kDiscBlockEdges edges included.
TEST(OutlineTreeTest, DiscsFilledByBlocksAreTheEdgesOwn) {
    for (const std::int32_t n : {3, 8, 9, 17, 64, 250}) {
        SCOPED_TRACE(n);
        const auto [a, b] = MakeOutlinePair(OutlineFamily::RandomStarsCrossing, 4 * ((n + 3) / 4),
                                            0.3, static_cast<std::uint32_t>(n));
        Shape shape = a;
        shape.VertexCount = n;
        UpdateBounds(shape);
        OutlineTree tree;
        ASSERT_TRUE(BuildOutlineBoxes(shape, tree));
        AddProofData(tree);
        const auto blocks = static_cast<std::int32_t>(tree.discsFilled.size());
        ASSERT_EQ(blocks, (n + kDiscBlockEdges - 1) / kDiscBlockEdges);
        // In reverse, so that no block is filled by a neighbour's call.
        for (std::int32_t block = blocks; block-- > 0;) FillDiscBlock(tree, block);
        for (std::int32_t k = 0; k < n; ++k) {
            const PlainEdgeDisc disc =
                PlainEdgeDiscOf(tree.vertices[static_cast<std::size_t>(k)], EdgeEnd(tree, k));
            const auto at = static_cast<std::size_t>(k);
            EXPECT_EQ(tree.discX[at], disc.x) << k;
            EXPECT_EQ(tree.discY[at], disc.y) << k;
            EXPECT_EQ(tree.discRadius2[at], disc.radius2) << k;
            EXPECT_EQ(tree.discInner2[at], disc.inner2) << k;
        }
    }
}
