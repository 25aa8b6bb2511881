// SPDX-License-Identifier: MIT
#include "bench/Outline.h"

#include <algorithm>
#include <cmath>

// Moves generated outlines into place and turns them into shapes. Turned and PairCentre work in
// double precision; ShapeOf comes last, as its snapping would otherwise be undone by a later turn.
Outline Turned(const Outline& outline, double angle, Point2 centre) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Outline turned;
    turned.reserve(outline.size());
    for (const Point2& p : outline) {
        const double dx = p.x - centre.x;
        const double dy = p.y - centre.y;
        turned.push_back({centre.x + c * dx - s * dy, centre.y + s * dx + c * dy});
    }
    return turned;
}

Point2 PairCentre(const OutlinePair& pair) {
    // The box starts at a's first vertex, so a must not be empty.
    double lowX = pair.a.front().x, highX = lowX, lowY = pair.a.front().y, highY = lowY;
    for (const Outline* outline : {&pair.a, &pair.b}) {
        for (const Point2& p : *outline) {
            lowX = std::min(lowX, p.x);
            highX = std::max(highX, p.x);
            lowY = std::min(lowY, p.y);
            highY = std::max(highY, p.y);
        }
    }
    return {(lowX + highX) / 2, (lowY + highY) / 2};
}

shapes::Shape ShapeOf(const Outline& outline) {
    // For example, 10.01 * 64 = 640.64 rounds to 641, which gives 10.015625.
    const auto snap = [](double v) { return static_cast<float>(std::round(v * 64) / 64); };
    shapes::Shape shape;
    for (const Point2& p : outline) {
        const shapes::PointF v{snap(p.x), snap(p.y)};
        if (!shape.Vertices.empty() && shape.Vertices.back() == v) continue;
        shape.Vertices.push_back(v);
    }
    // The loop above compares neighbours only, so the closing edge is handled here. The size test
    // keeps one vertex when all snap together.
    while (shape.Vertices.size() > 1 && shape.Vertices.front() == shape.Vertices.back()) {
        shape.Vertices.pop_back();
    }
    shape.VertexCount = static_cast<std::int32_t>(shape.Vertices.size());
    shapes::UpdateBounds(shape);
    return shape;
}
