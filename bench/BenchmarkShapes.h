#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "geometry/Shape.h"

// The situations in which ShapesIntersect is timed. Every coordinate is a multiple of
// 1/64 well inside the float range, so a double-based library sees exactly the same
// polygons; both shapes have Position (0, 0) and current bounds.
enum class Situation {
    Crossing,     // two jagged discs whose outlines cross
    Contained,    // a small jagged disc inside a large one, outlines apart
    Interlocked,  // two combs with interleaved teeth: boxes overlap, outlines apart
    Apart,        // two jagged discs whose boxes are apart
};

inline constexpr Situation kSituations[] = {Situation::Crossing, Situation::Contained,
                                            Situation::Interlocked, Situation::Apart};

// Vertex counts per shape.
inline constexpr std::int32_t kVertexCounts[] = {4, 8, 16, 64, 256, 1024, 4096};

std::string_view SituationName(Situation situation);

// Whether the two shapes of the situation intersect, by construction.
bool ExpectedVerdict(Situation situation);

// The pair of simple polygons of `situation` with n vertices each (n a multiple of 4),
// generated from a fixed seed, so every run times the same shapes.
std::pair<shapes::Shape, shapes::Shape> MakeShapePair(Situation situation, std::int32_t n);
