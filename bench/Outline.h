// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "geometry/Shape.h"

// An outline as a generator draws it, in double precision, surface pixels.
struct Point2 {
    double x = 0;
    double y = 0;
};
using Outline = std::vector<Point2>;

// The two outlines of one benchmark instance.
struct OutlinePair {
    Outline a;
    Outline b;
};

// The outline turned by `angle` radians about `centre`.
Outline Turned(const Outline& outline, double angle, Point2 centre);

// The middle of the box around both outlines of the pair.
Point2 PairCentre(const OutlinePair& pair);

// The shape of the outline: each coordinate snapped to a multiple of 1/64, so that float
// holds it exactly and every library sees the same polygon; vertices that snap onto
// their predecessor dropped; Position (0, 0) and current bounds.
shapes::Shape ShapeOf(const Outline& outline);
