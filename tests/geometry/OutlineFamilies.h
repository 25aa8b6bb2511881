// SPDX-License-Identifier: MIT
#pragma once

// Pairs of outlines of a chosen kind and size, for the benchmark, the differential tests
// and the checks of the generators themselves. Every coordinate is a multiple of 1/64
// well inside the float range, so a double-based library sees exactly the same polygons;
// both shapes have Position (0, 0) and current bounds. Every outline is simple.

#include <cstdint>
#include <string_view>
#include <utility>

#include "geometry/Shape.h"

namespace shapes {

enum class OutlineFamily {
    CrossingDiscs,        // two jagged discs whose outlines cross
    ContainedDiscs,       // a small jagged disc inside a large one, outlines apart
    InterlockedCombs,     // two combs with interleaved teeth: boxes overlap, outlines apart
    LongSpikes,           // the same with teeth 64 pitches long, a few pixels apart all along
    ApartDiscs,           // two jagged discs whose boxes are apart
    InterleavedSpirals,   // two spiral bands wound into each other, apart
    RandomStarsApart,     // two spiky random stars whose boxes overlap, outlines apart
    RandomStarsCrossing,  // two spiky random stars whose outlines cross
};

// Every family, in the order declared.
inline constexpr OutlineFamily kOutlineFamilies[] = {
    OutlineFamily::CrossingDiscs,    OutlineFamily::ContainedDiscs,
    OutlineFamily::InterlockedCombs, OutlineFamily::LongSpikes,
    OutlineFamily::ApartDiscs,       OutlineFamily::InterleavedSpirals,
    OutlineFamily::RandomStarsApart, OutlineFamily::RandomStarsCrossing};

std::string_view OutlineFamilyName(OutlineFamily family);

// Whether the two shapes of the family intersect, by construction.
bool OutlineFamilyIntersects(OutlineFamily family);

// The pair of `family` with n vertices per shape (n >= 4, a multiple of 4), turned by
// `angle` radians about the middle of the pair's box, then snapped to multiples of 1/64.
// The same arguments give the same shapes on every run.
std::pair<Shape, Shape> MakeOutlinePair(OutlineFamily family, std::int32_t n, double angle,
                                        std::uint32_t seed);

}  // namespace shapes
