// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geometry/Shape.h"
#include "tests/geometry/OutlineFamilies.h"

// The situations in which ShapesIntersect is timed: a family of outline pairs
// (tests/geometry/OutlineFamilies.h), turned by an angle.
struct Situation {
    shapes::OutlineFamily family;
    double angle;      // radians
    std::string name;  // the family's name, with the angle in hundredths when turned
};

// Every situation of the benchmark: the four plain families, the combs turned by five
// angles, the long spikes by four, the spirals as they are and turned by 0.1 rad, and the
// two kinds of random stars.
const std::vector<Situation>& Situations();

// Vertex counts per shape.
inline constexpr std::int32_t kVertexCounts[] = {4, 8, 16, 64, 256, 1024, 4096};

// Whether the two shapes of the situation intersect, by construction.
bool ExpectedVerdict(const Situation& situation);

// The pair of simple polygons of `situation` with n vertices each (n a multiple of 4),
// generated from a fixed seed, so every run times the same shapes.
std::pair<shapes::Shape, shapes::Shape> MakeShapePair(const Situation& situation, std::int32_t n);
