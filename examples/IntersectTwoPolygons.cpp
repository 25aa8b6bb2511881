// Enters two polygons vertex by vertex, as a user's clicks would, and asks the geometry
// kernel whether they intersect; then moves the second one clear of the first and asks again.

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "Geometry.h"

namespace {

// A polygon entered point by point in surface pixels (y down), then given its reference
// point and bounding box, which every test of the kernel relies on.
Shape EnterPolygon(std::initializer_list<PointF> clicks) {
    Shape shape;
    std::int32_t count = 0;
    for (const PointF& click : clicks) {
        AddVertex(shape, click.x, click.y, count);
    }
    CenterShape(shape);
    UpdateBounds(shape);
    return shape;
}

void PrintVerdict(const char* situation, const Shape& a, const Shape& b) {
    std::printf("%s: %s\n", situation, ShapesIntersect(a, b) ? "intersect" : "do not intersect");
}

}  // namespace

int main() {
    const Shape square = EnterPolygon({{20, 20}, {120, 20}, {120, 120}, {20, 120}});
    Shape triangle = EnterPolygon({{100, 60}, {220, 90}, {110, 160}});
    std::printf("square: %d vertices, triangle: %d vertices\n", square.VertexCount,
                triangle.VertexCount);
    PrintVerdict("overlapping", square, triangle);

    // Moving a shape means moving its Position; the box must follow before the next test.
    triangle.Position = AddPoints(triangle.Position, PointF{150, 0});
    UpdateBounds(triangle);
    PrintVerdict("triangle moved 150 px right", square, triangle);
    return 0;
}
