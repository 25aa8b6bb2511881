// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "geometry/Shape.h"

namespace shapes {

// Offers the point (x, y), in the shape's relative coordinates, as the next vertex of
// a polygon being entered. `count` is the caller's tally of vertices entered so far;
// it picks the previous vertex, Vertices[count - 1], whatever VertexCount holds.
//
//  - The first point (count 0) is appended unconditionally; the storage is cut back to
//    that one vertex.
//  - A point 4 pixels or less from the previous vertex is ignored.
//  - From the third point on, if the path turns at the previous vertex by less than
//    5 degrees (or doubles back within 5 degrees), the point replaces the previous
//    vertex instead of adding one.
//  - Otherwise it is appended, and count and VertexCount become count + 1.
//
// When the two edges meeting at the previous vertex have a length product below 0.1,
// the "エラー" message is shown through the message sink before the turn is judged.
// If that product is exactly 0 (the previous vertex coincides with the one before it)
// the turn is undefined; the point then replaces the previous vertex, which removes
// the duplicate vertex instead of keeping it.
//
// Inputs outside the contract get a defined result that keeps the shape valid: a
// point with a NaN or infinite coordinate is ignored, and a count that is negative or
// beyond the stored vertices is taken as 0 or as the number stored.
// Position, the bounds and FillColor are never changed.
void AddVertex(Shape& shape, float x, float y, std::int32_t& count);

// Sine of 5 degrees (pi taken as 3.1415926535), rounded to float: 0.087155744.
// A turn whose sine is below this moves the previous vertex.
float StraightTurnSine();

}  // namespace shapes
