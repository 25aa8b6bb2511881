#pragma once

// The whole geometry kernel: points and vectors, the Shape record and its upkeep, vertex
// entry, the point-in-shape test and the shape intersection test. All coordinates are
// surface pixels (origin top left, y down) held as 32-bit floats; every routine computes
// in double from float operands and rounds to float where it stores a value.

#include "AddVertex.h"
#include "MessageSink.h"
#include "PointF.h"
#include "PointInShape.h"
#include "Shape.h"
#include "ShapesIntersect.h"
