// SPDX-License-Identifier: MIT
// Enters two polygons vertex by vertex, as a user's clicks would, and asks the geometry
// kernel whether they intersect; then moves the second one clear of the first and asks again.
// Every name of the kernel is in the namespace shapes, so none can clash with a Shape or a
// PointF of the program's own.

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "geometry/Geometry.h"

namespace {

// A polygon entered point by point in surface pixels (y down), then given its reference
// point and bounding box, which every test of the kernel relies on.
shapes::Shape EnterPolygon(std::initializer_list<shapes::PointF> clicks) {
    shapes::Shape shape;
    std::int32_t count = 0;
    for (const shapes::PointF& click : clicks) {
        shapes::AddVertex(shape, click.x, click.y, count);
    }
    shapes::CenterShape(shape);
    shapes::UpdateBounds(shape);
    return shape;
}

void PrintVerdict(const char* situation, const shapes::Shape& a, const shapes::Shape& b) {
    std::printf("%s: %s\n", situation,
                shapes::ShapesIntersect(a, b) ? "intersect" : "do not intersect");
}

}  // namespace

int main() {
    const shapes::Shape square = EnterPolygon({{20, 20}, {120, 20}, {120, 120}, {20, 120}});
    shapes::Shape triangle = EnterPolygon({{100, 60}, {220, 90}, {110, 160}});
    std::printf("square: %d vertices, triangle: %d vertices\n", square.VertexCount,
                triangle.VertexCount);
    PrintVerdict("overlapping", square, triangle);

    // Moving a shape means moving its Position; the box must follow before the next test.
    triangle.Position = shapes::AddPoints(triangle.Position, shapes::PointF{150, 0});
    shapes::UpdateBounds(triangle);
    PrintVerdict("triangle moved 150 px right", square, triangle);
    return 0;
}
