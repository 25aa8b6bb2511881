// SPDX-License-Identifier: MIT
#include "geometry/AddVertex.h"

#include <algorithm>
#include <cmath>

#include "geometry/MessageSink.h"

namespace shapes {

float StraightTurnSine() {
    // 5 degrees with pi taken as 3.1415926535.
    static const float sine = static_cast<float>(std::sin(0.08726646259722222));
    return sine;
}

namespace {

void Append(Shape& shape, const PointF& point, std::int32_t k, std::int32_t& count) {
    shape.Vertices.resize(static_cast<std::size_t>(k) + 1);
    shape.Vertices[static_cast<std::size_t>(k)] = point;
    count = k + 1;
    shape.VertexCount = k + 1;
}

}  // namespace

void AddVertex(Shape& shape, float x, float y, std::int32_t& count) {
    const PointF point{x, y};
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    const auto stored = static_cast<std::int64_t>(shape.Vertices.size());
    const auto k = static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, stored));

    if (k == 0) {
        Append(shape, point, k, count);
        return;
    }

    const PointF& previous = shape.Vertices[static_cast<std::size_t>(k - 1)];
    const float distance = PointDistance(previous, point);
    if (!(distance > 4.0f)) {
        return;
    }
    if (k == 1) {
        Append(shape, point, k, count);
        return;
    }

    // Degenerate corner: the edges meeting at the previous vertex are very short.
    const PointF& beforePrevious = shape.Vertices[static_cast<std::size_t>(k - 2)];
    const float lengthProduct =
        static_cast<float>(double{distance} * double{PointDistance(beforePrevious, previous)});
    if (lengthProduct < 0.1f) {
        ShowKernelMessage("エラー");
    }

    // Sine of the turn at the previous vertex. With a zero length product it is
    // undefined; moving the previous vertex then removes the duplicate vertex.
    bool straight = true;
    if (lengthProduct != 0.0f) {
        const float cross =
            CrossProduct(SubtractPoints(beforePrevious, previous), SubtractPoints(previous, point));
        const float sine = static_cast<float>(double{cross} / double{lengthProduct});
        straight = std::fabs(sine) < StraightTurnSine();
    }

    if (straight) {
        shape.Vertices[static_cast<std::size_t>(k - 1)] = point;
        return;
    }
    Append(shape, point, k, count);
}

}  // namespace shapes
