// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/Geometry.h"

// Bit patterns, so that results defined to the bit are compared exactly (and -0 differs
// from +0).
inline std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
inline std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

namespace shapes {

// Makes failure messages show coordinates instead of raw bytes. In the namespace of
// PointF, where GoogleTest looks for it.
inline void PrintTo(const PointF& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// A finished shape given by its absolute vertices: Position (0, 0), every vertex in use
// and a current bounding box.
inline Shape ShapeFromVertices(std::vector<PointF> vertices) {
    Shape shape;
    shape.VertexCount = static_cast<std::int32_t>(vertices.size());
    shape.Vertices = std::move(vertices);
    UpdateBounds(shape);
    return shape;
}

}  // namespace shapes

// Test names for parameterised suites whose rows carry a `name` member.
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
