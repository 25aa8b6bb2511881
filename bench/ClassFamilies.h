// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "bench/OutlineDraws.h"
#include "geometry/Shape.h"

// What a family's pairs are built to be.
enum class Built { Meeting, Apart, Either };

// One family of the class benchmark: a name for the tables, the least vertex count its
// outlines can have, how a pair is drawn, and the verdict its construction promises
// (checked against the definition on every pair).
struct ClassFamily {
    const char* name;
    std::int32_t leastVertices;
    OutlinePair (*draw)(std::int32_t n, Draw& draw);
    Built built;
};

// The families, in the order of the tables.
const std::vector<ClassFamily>& ClassFamilies();

// Vertex counts per outline.
inline constexpr std::int32_t kClassSizes[] = {4, 8, 16, 64, 256, 1024, 4096};

// The pair of shapes of one instance, drawn from `seed`, both simple (drawn again from the
// same stream until they are, after snapping).
std::pair<shapes::Shape, shapes::Shape> DrawInstance(const ClassFamily& family, std::int32_t n,
                                                     std::uint64_t seed);
