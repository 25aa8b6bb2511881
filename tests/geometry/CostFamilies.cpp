// SPDX-License-Identifier: MIT
#include "tests/geometry/CostFamilies.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace shapes {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

Shape ShapeOf(std::vector<PointF> vertices) {
    Shape shape;
    shape.VertexCount = static_cast<std::int32_t>(vertices.size());
    shape.Vertices = std::move(vertices);
    UpdateBounds(shape);
    return shape;
}

PointF Polar(double radius, double angle) {
    return {static_cast<float>(radius * std::cos(angle)),
            static_cast<float>(radius * std::sin(angle))};
}

// The star polygon {n/k} on a circle of radius r: vertex i at angle 2 pi (i k mod n) / n.
std::vector<PointF> Star(std::int32_t n, std::int32_t k, double r) {
    std::vector<PointF> star;
    for (std::int32_t i = 0; i < n; ++i) {
        const auto turn = static_cast<double>((std::int64_t{i} * k) % n) / n;
        star.push_back(Polar(r, kTau * turn));
    }
    return star;
}

std::int32_t StarStep(std::int32_t n, std::int32_t k) {
    n |= 1;  // {n/k} is one outline where n and k share no factor; odd n and k = (n-1)/2 - 1
    return k > 0 ? k : (n - 1) / 2 - 1;
}

constexpr double kStarRadius = 1e4;

std::pair<Shape, Shape> StarHole(std::int32_t n, std::int32_t k) {
    n |= 1;
    k = StarStep(n, k);
    std::vector<PointF> hole;
    const double r = 0.5 * kStarRadius * std::fabs(std::cos(std::numbers::pi * k / n));
    for (std::int32_t i = 0; i < 150; ++i) {
        const double t = kTau * i / 150;
        hole.push_back(Polar(r * (1 + 0.1 * std::sin(7 * t)), t));
    }
    return {ShapeOf(Star(n, k, kStarRadius)), ShapeOf(std::move(hole))};
}

std::pair<Shape, Shape> StarCorner(std::int32_t n, std::int32_t k) {
    n |= 1;
    k = StarStep(n, k);
    std::vector<PointF> corner;
    for (std::int32_t i = 0; i < 150; ++i) {
        const PointF p = Polar(0.05 * kStarRadius, kTau * i / 150);
        corner.push_back({static_cast<float>(0.9 * kStarRadius + p.x),
                          static_cast<float>(0.9 * kStarRadius + p.y)});
    }
    return {ShapeOf(Star(n, k, kStarRadius)), ShapeOf(std::move(corner))};
}

// The star forwards, then the star turned by half a step backwards: the two windings about
// the centre cancel, and the hole, inside both stars' holes, has winding number 0.
std::pair<Shape, Shape> CancelledStars(std::int32_t n, std::int32_t k) {
    n |= 1;
    k = StarStep(n, k);
    std::vector<PointF> outline = Star(n, k, kStarRadius);
    for (std::int32_t i = n - 1; i >= 0; --i) {
        const auto turn = (static_cast<double>((std::int64_t{i} * k) % n) + 0.5) / n;
        outline.push_back(Polar(kStarRadius, kTau * turn));
    }
    std::vector<PointF> hole;
    const double r = 0.4 * kStarRadius * std::fabs(std::cos(std::numbers::pi * (k + 0.5) / n));
    for (std::int32_t i = 0; i < 150; ++i) hole.push_back(Polar(r, kTau * i / 150));
    return {ShapeOf(std::move(outline)), ShapeOf(std::move(hole))};
}

// An arc of vertices on the star's circle, halfway between the star's, closed by a wider
// arc outside: touching the circle nowhere but at its vertices, which the star's edges
// (chords) pass inside of.
std::pair<Shape, Shape> NearDiameters(std::int32_t n, std::int32_t k) {
    n |= 1;
    k = StarStep(n, k);
    const std::int32_t m = std::max(8, n / 4);
    std::vector<PointF> rim;
    for (std::int32_t i = 0; i < m; ++i) rim.push_back(Polar(kStarRadius, kTau * (i + 0.5) / n));
    for (std::int32_t i = m - 1; i >= 0; --i) {
        rim.push_back(Polar(1.05 * kStarRadius, kTau * (i + 0.5) / n));
    }
    return {ShapeOf(Star(n, k, kStarRadius)), ShapeOf(std::move(rim))};
}

// A random star-shaped outline of n vertices about (cx, cy), radii r (1 +- jitter).
std::vector<PointF> RandomStar(std::int32_t n, double cx, double cy, double r, double jitter,
                               std::mt19937& random) {
    std::uniform_real_distribution<double> spread(1 - jitter, 1 + jitter);
    std::vector<PointF> outline;
    for (std::int32_t i = 0; i < n; ++i) {
        const PointF p = Polar(r * spread(random), kTau * i / n);
        outline.push_back({static_cast<float>(cx + p.x), static_cast<float>(cy + p.y)});
    }
    return outline;
}

// The nearest point of segment pq to v, rounded to float.
PointF OntoSegment(const PointF& v, const PointF& p, const PointF& q) {
    const double dx = double{q.x} - p.x;
    const double dy = double{q.y} - p.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((double{v.x} - p.x) * dx + (double{v.y} - p.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return {static_cast<float>(p.x + t * dx), static_cast<float>(p.y + t * dy)};
}

// With `nested` false, a copy moved and scaled by about 1e-6, every third vertex put on
// the first outline's edge from the same vertex: they meet. With `nested` true, a copy
// whose every vertex lies a few ulps inside the first's, towards its centre: the copy lies
// inside, its outline apart from the first's by a hair everywhere.
std::pair<Shape, Shape> NearCopies(std::int32_t n, bool nested, std::mt19937& random) {
    std::vector<PointF> first = RandomStar(n, 400, 300, 200, 0.2, random);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> ulps(1, 8);
    const double scale = 1 + 1e-6 * unit(random);
    const double shift = 1e-4 * unit(random);
    std::vector<PointF> copy;
    for (std::int32_t i = 0; i < n; ++i) {
        const PointF& p = first[static_cast<std::size_t>(i)];
        PointF c;
        if (nested) {
            // Shrunk towards the centre by a few ulps in each coordinate.
            c = p;
            for (int s = ulps(random); s > 0; --s) {
                c.x = std::nextafter(c.x, 400.0f);
                c.y = std::nextafter(c.y, 300.0f);
            }
        } else {
            c = {static_cast<float>(400 + (p.x - 400) * scale + shift),
                 static_cast<float>(300 + (p.y - 300) * scale - shift)};
            if (i % 3 == 0) c = OntoSegment(c, p, first[static_cast<std::size_t>((i + 1) % n)]);
        }
        copy.push_back(c);
    }
    return {ShapeOf(std::move(first)), ShapeOf(std::move(copy))};
}

// Two random outlines side by side, or with `nested` the second a third the size of the
// first in its middle.
std::pair<Shape, Shape> TinyOutlines(std::int32_t n, bool nested, std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    // A joint width plus height of 0.03 to 1, drawn evenly on a log scale.
    const double span = 0.03 * std::pow(1 / 0.03, unit(random));
    const double r = span / 4;
    if (nested) {
        std::vector<PointF> a = RandomStar(n, 100, 100, r, 0.1, random);
        std::vector<PointF> b = RandomStar(std::max(3, n / 2), 100, 100, r / 3, 0.1, random);
        return {ShapeOf(std::move(a)), ShapeOf(std::move(b))};
    }
    const double offset = r * (0.5 + 1.5 * unit(random));
    std::vector<PointF> a = RandomStar(n, 100, 100, r, 0.3, random);
    std::vector<PointF> b = RandomStar(std::max(3, n / 2), 100 + offset, 100, r, 0.3, random);
    return {ShapeOf(std::move(a)), ShapeOf(std::move(b))};
}

// A loop that winds `windings` times about (cx, cy), its radius swinging between r and
// 2 r, so that it crosses itself on every turn; the second lies in the first's middle.
std::pair<Shape, Shape> WoundLoops(std::int32_t n, std::int32_t windings) {
    windings = std::max(2, windings);
    const auto loop = [windings](std::int32_t count, double r, double phase) {
        std::vector<PointF> outline;
        for (std::int32_t i = 0; i < count; ++i) {
            const double t = kTau * windings * i / count;
            const double radius = r * (1.5 + 0.5 * std::sin(t / windings * 3 + phase));
            const PointF p = Polar(radius, t + phase);
            outline.push_back({static_cast<float>(500 + p.x), static_cast<float>(500 + p.y)});
        }
        return outline;
    };
    return {ShapeOf(loop(n, 200, 0)), ShapeOf(loop(std::max(16, n / 3), 40, 0.3))};
}

// b's vertices start a little off a's edges, on the outer side, and walk towards them by
// whole ulps until the definition's own tests (a zero cross product, or a dot product
// within SignedAngle's guard of the edge's ends) would take them as on the edge.
std::pair<Shape, Shape> GuardWalk(std::int32_t n, std::mt19937& random) {
    std::vector<PointF> a = RandomStar(n, 300, 300, 150, 0.1, random);
    std::vector<PointF> b;
    const std::int32_t m = std::max(4, n / 2);
    std::uniform_int_distribution<int> steps(1, 64);
    for (std::int32_t i = 0; i < m; ++i) {
        const auto edge = static_cast<std::size_t>(i * n / m);
        const PointF& p = a[edge];
        const PointF& q = a[(edge + 1) % a.size()];
        PointF v{static_cast<float>((p.x + q.x) / 2.0), static_cast<float>((p.y + q.y) / 2.0)};
        // Outwards from the centre, by a random number of ulps.
        const float towardX = v.x > 300 ? HUGE_VALF : -HUGE_VALF;
        const float towardY = v.y > 300 ? HUGE_VALF : -HUGE_VALF;
        for (int s = steps(random); s > 0; --s) {
            v.x = std::nextafter(v.x, towardX);
            v.y = std::nextafter(v.y, towardY);
        }
        b.push_back(v);
        // Close the outline outside a, far out along the same ray every few vertices.
        if (i % 4 == 3) {
            b.push_back({static_cast<float>(300 + (v.x - 300) * 1.5),
                         static_cast<float>(300 + (v.y - 300) * 1.5)});
        }
    }
    return {ShapeOf(std::move(a)), ShapeOf(std::move(b))};
}

}  // namespace

std::string_view CostFamilyName(CostFamily family) {
    switch (family) {
        case CostFamily::StarHole: return "StarHole";
        case CostFamily::StarCorner: return "StarCorner";
        case CostFamily::CancelledStars: return "CancelledStars";
        case CostFamily::NearDiameters: return "NearDiameters";
        case CostFamily::NearCopies: return "NearCopies";
        case CostFamily::TinyOutlines: return "TinyOutlines";
        case CostFamily::WoundLoops: return "WoundLoops";
        case CostFamily::GuardWalk: return "GuardWalk";
    }
    return "?";
}

std::pair<Shape, Shape> MakeCostPair(CostFamily family, std::int32_t n, std::int32_t k,
                                     std::uint32_t seed) {
    std::mt19937 random(seed);
    switch (family) {
        case CostFamily::StarHole: return StarHole(n, k);
        case CostFamily::StarCorner: return StarCorner(n, k);
        case CostFamily::CancelledStars: return CancelledStars(n, k);
        case CostFamily::NearDiameters: return NearDiameters(n, k);
        case CostFamily::NearCopies: return NearCopies(n, k % 2 == 1, random);
        case CostFamily::TinyOutlines: return TinyOutlines(n, k % 2 == 1, random);
        case CostFamily::WoundLoops: return WoundLoops(n, k);
        case CostFamily::GuardWalk: return GuardWalk(n, random);
    }
    return {};
}

}  // namespace shapes
