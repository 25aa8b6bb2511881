// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/PointF.h"

namespace shapes {

// One polygon of the scene. Vertex i lies at Position + Vertices[i] in surface pixels;
// edge k runs from vertex k to vertex (k + 1) mod VertexCount, so the outline is closed.
// A value-initialised Shape is the empty shape: no vertices, everything zero.
struct Shape {
    std::vector<PointF> Vertices;  // relative to Position; only the first VertexCount count
    PointF Position;               // reference point, surface pixels
    std::int32_t VertexCount = 0;  // vertices in use
    PointF BoundsMin;              // smallest absolute x and y, as of the last UpdateBounds
    PointF BoundsMax;              // largest absolute x and y, as of the last UpdateBounds
    std::int32_t FillColor = 0;    // 0x00BBGGRR
};

// The number of vertices every routine works on: VertexCount, held to the stored
// vertices. A negative count or one past the storage is a broken invariant; rather
// than read outside the storage, the routines use what is there.
std::int32_t UsedVertexCount(const Shape& shape);

// Vertex i in surface pixels: AddPoints(Position, Vertices[i]), rounded per component.
// Requires 0 <= i < UsedVertexCount(shape).
PointF AbsoluteVertex(const Shape& shape, std::int32_t i);

// Moves Position to the mean of the vertices and re-expresses the vertices relative to
// it, so the shape stays where it is (up to float rounding). The mean is accumulated
// in float from the terms Vertices[i] / n, rounding after every addition. No vertices:
// nothing changes.
void CenterShape(Shape& shape);

// Recomputes BoundsMin and BoundsMax in surface pixels from the vertices in use. The
// extremes start at +-99999 and are taken over the relative coordinates, then moved by
// Position, so a relative coordinate beyond +-99999 never replaces its start value.
// No vertices: the bounds keep their previous values.
void UpdateBounds(Shape& shape);

}  // namespace shapes
