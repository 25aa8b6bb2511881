// SPDX-License-Identifier: MIT
// Random x-monotone polygons, turned.
#include <algorithm>
#include <cmath>

#include "bench/OutlineDraws.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLength = 2000;  // pixels, of the first polygon along its axis

// A polygon over x in [0, length]: the ends on a wavy midline, every other vertex on the
// lower or the upper chain (drawn evenly) at a random height below or above the midline.
// The midline is a sum of two sines; where it bends sharply between two abscissae the
// chains can cross, and the caller then draws again.
Outline MonotonePolygon(std::int32_t n, double length, double height, Draw& draw) {
    std::vector<double> x;
    for (std::int32_t k = 0; k < n - 2; ++k) x.push_back(Uniform(draw, 0.001, 0.999) * length);
    std::sort(x.begin(), x.end());
    const double wave = height * Uniform(draw, 0, 0.5);
    const double f1 = Uniform(draw, 0.5, 3) * 2 * kPi / length;
    const double f2 = Uniform(draw, 3, 9) * 2 * kPi / length;
    const double p1 = Uniform(draw, 0, 2 * kPi);
    const double p2 = Uniform(draw, 0, 2 * kPi);
    const auto midline = [&](double at) {
        return wave * (0.7 * std::sin(f1 * at + p1) + 0.3 * std::sin(f2 * at + p2));
    };
    Outline lower, upper;
    for (const double at : x) {
        const double depth = height * Uniform(draw, 0.05, 1);
        if (Chance(draw, 0.5)) {
            lower.push_back({at, midline(at) - depth});
        } else {
            upper.push_back({at, midline(at) + depth});
        }
    }
    Outline polygon{{0, midline(0)}};
    polygon.insert(polygon.end(), lower.begin(), lower.end());
    polygon.push_back({length, midline(length)});
    polygon.insert(polygon.end(), upper.rbegin(), upper.rend());
    return polygon;
}

}  // namespace

OutlinePair DrawRandomPolygons(std::int32_t n, Draw& draw) {
    const double height = kLength * Uniform(draw, 0.05, 0.5);
    Outline a = Turned(MonotonePolygon(n, kLength, height, draw), Uniform(draw, 0, 2 * kPi),
                       {kLength / 2, 0});
    const double scale = LogUniform(draw, 0.25, 4);
    Outline b = Turned(MonotonePolygon(n, kLength * scale, height * scale, draw),
                       Uniform(draw, 0, 2 * kPi), {kLength * scale / 2, 0});
    // Centre b somewhere over a's box, up to half of b's own size beyond it.
    double lowX = a[0].x, highX = lowX, lowY = a[0].y, highY = lowY;
    for (const Point2& p : a) {
        lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
    }
    const double reach = kLength * scale / 2;
    const Point2 target{Uniform(draw, lowX - reach / 2, highX + reach / 2),
                        Uniform(draw, lowY - reach / 2, highY + reach / 2)};
    const double dx = target.x - kLength * scale / 2;
    const double dy = target.y;
    for (Point2& p : b) p = {p.x + dx, p.y + dy};
    return {a, b};
}
