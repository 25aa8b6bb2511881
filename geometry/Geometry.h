// SPDX-License-Identifier: MIT
#pragma once

// The whole geometry kernel: points and vectors, the Shape record and its upkeep, vertex
// entry, the point-in-shape test and the shape intersection test. All coordinates are
// surface pixels (origin top left, y down) held as 32-bit floats; every routine computes
// in double from float operands and rounds to float where it stores a value. Every name
// of the kernel is in the namespace shapes.

#include "geometry/AddVertex.h"
#include "geometry/MessageSink.h"
#include "geometry/PointF.h"
#include "geometry/PointInShape.h"
#include "geometry/Shape.h"
#include "geometry/ShapesIntersect.h"
