// SPDX-License-Identifier: MIT
// Stars: crossing, nested and apart.
#include <algorithm>
#include <cmath>

#include "bench/OutlineDraws.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadius = 500;

struct Star {
    Outline outline;
    double innerRadius;  // no point of the outline is nearer the centre
    double outerRadius;  // nor farther
};

// n vertices about `centre` at angles 2 pi (k + a u_k) / n + phase, u_k in [0, 1) and a
// the angle jitter, below 1 so the angles increase: star-shaped about the centre, hence
// simple. The inner radius allows for the chords, which dip below their ends' radii.
Star DrawStar(std::int32_t n, Point2 centre, double radius, Draw& draw) {
    const double jitter = Uniform(draw, 0, 0.3);
    const double angleJitter = Uniform(draw, 0, 0.5);
    const double phase = Uniform(draw, 0, 2 * kPi);
    Star star{{}, radius * (1 - jitter), radius * (1 + jitter)};
    for (std::int32_t k = 0; k < n; ++k) {
        const double angle = 2 * kPi * (k + angleJitter * Uniform(draw, 0, 1)) / n + phase;
        const double r = radius * (1 + jitter * Uniform(draw, -1, 1));
        star.outline.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    // Neighbours are at most 2 pi (1 + a) / n apart in angle.
    const double widestStep = 2 * kPi * (1 + angleJitter) / n;
    star.innerRadius *= std::max(0.0, std::cos(std::min(widestStep, kPi) / 2));
    return star;
}

Point2 Away(Point2 from, double distance, double direction) {
    return {from.x + distance * std::cos(direction), from.y + distance * std::sin(direction)};
}

}  // namespace

OutlinePair DrawCrossingStars(std::int32_t n, Draw& draw) {
    const Star a = DrawStar(n, {0, 0}, kRadius, draw);
    const double radius = kRadius * Uniform(draw, 0.5, 1.5);
    // Star b's radii are known only once it is drawn, so it is drawn at the origin and
    // moved: closer than the inner radii together, farther than the larger outer radius
    // less the smaller inner one, so neither star holds the other.
    const Star b = DrawStar(n, {0, 0}, radius, draw);
    const double reach = a.innerRadius + b.innerRadius;
    const double nested = std::max(a.outerRadius - b.innerRadius, b.outerRadius - a.innerRadius);
    const double distance = Uniform(draw, std::min(nested, reach * 0.9), reach) * 0.999;
    const Point2 offset = Away({0, 0}, distance, Uniform(draw, 0, 2 * kPi));
    OutlinePair pair{a.outline, b.outline};
    for (Point2& p : pair.b) p = {p.x + offset.x, p.y + offset.y};
    return pair;
}

OutlinePair DrawNestedStars(std::int32_t n, Draw& draw) {
    const Star a = DrawStar(n, {0, 0}, kRadius, draw);
    const double radius = a.innerRadius * Uniform(draw, 0.05, 0.8) / 1.3;
    const Star b = DrawStar(n, {0, 0}, radius, draw);
    const double room = std::max(0.0, a.innerRadius - b.outerRadius) * 0.95;
    const Point2 offset = Away({0, 0}, Uniform(draw, 0, room), Uniform(draw, 0, 2 * kPi));
    OutlinePair pair{a.outline, b.outline};
    for (Point2& p : pair.b) p = {p.x + offset.x, p.y + offset.y};
    return pair;
}

OutlinePair DrawApartStars(std::int32_t n, Draw& draw) {
    const Star a = DrawStar(n, {0, 0}, kRadius, draw);
    const double radius = kRadius * Uniform(draw, 0.25, 1.5);
    const Star b = DrawStar(n, {0, 0}, radius, draw);
    // Past the outer radii together the outlines are apart; along a diagonal the boxes
    // still overlap up to about 1.4 times that distance.
    const double distance = (a.outerRadius + b.outerRadius) * Uniform(draw, 1.005, 1.25);
    const double diagonal = kPi / 4 + kPi / 2 * UniformInteger(draw, 0, 3);
    const Point2 offset = Away({0, 0}, distance, diagonal + Uniform(draw, -0.25, 0.25));
    OutlinePair pair{a.outline, b.outline};
    for (Point2& p : pair.b) p = {p.x + offset.x, p.y + offset.y};
    return pair;
}
