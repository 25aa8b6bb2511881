// SPDX-License-Identifier: MIT
#include "bench/ClassFamilies.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include "bench/LibraryPolygons.h"

const std::vector<ClassFamily>& ClassFamilies() {
    static const std::vector<ClassFamily> families = {
        {"stars-crossing", 4, DrawCrossingStars, Built::Meeting},
        {"stars-nested", 4, DrawNestedStars, Built::Meeting},
        {"stars-apart", 4, DrawApartStars, Built::Apart},
        {"spirals", 16, DrawSpirals, Built::Apart},
        {"combs", 4, DrawCombs, Built::Either},
        {"spikes", 4, DrawSpikes, Built::Either},
        {"random-polygons", 4, DrawRandomPolygons, Built::Either},
    };
    return families;
}

std::pair<shapes::Shape, shapes::Shape> DrawInstance(const ClassFamily& family, std::int32_t n,
                                                     std::uint64_t seed) {
    // Snapping to 1/64 can fold a vertex onto an edge of very fine outlines, and a
    // monotone polygon's chains can cross; a fresh draw from the stream mends both.
    constexpr int kDraws = 100;
    Draw draw{seed};
    for (int attempt = 0; attempt < kDraws; ++attempt) {
        const OutlinePair pair = family.draw(n, draw);
        shapes::Shape a = ShapeOf(pair.a);
        shapes::Shape b = ShapeOf(pair.b);
        if (IsSimpleOutline(a) && IsSimpleOutline(b)) return {std::move(a), std::move(b)};
    }
    throw std::runtime_error(std::string(family.name) +
                             " drew no simple pair at n = " + std::to_string(n));
}
