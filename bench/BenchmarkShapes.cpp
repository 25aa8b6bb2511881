// SPDX-License-Identifier: MIT
#include "bench/BenchmarkShapes.h"

#include <cmath>

using namespace shapes;

namespace {

// Defines what is timed: a fixed list of outline families and angles, with the verdict and the
// pair of shapes that belong to each entry. An entry's name is made from its family and angle,
// while its shapes are generated on request from the family, the angle and a vertex count.
Situation Turned(OutlineFamily family, double angle) {
    std::string name(OutlineFamilyName(family));
    // Rounds rather than truncates, so 0.35 gives "-35" even if the product falls just below 35.
    if (angle != 0) name += "-" + std::to_string(static_cast<int>(std::lround(angle * 100)));
    return {family, angle, name};
}

}  // namespace

// Built once, on the first call; the reference stays valid afterwards.
const std::vector<Situation>& Situations() {
    static const std::vector<Situation> situations = {
        Turned(OutlineFamily::CrossingDiscs, 0),
        Turned(OutlineFamily::ContainedDiscs, 0),
        Turned(OutlineFamily::InterlockedCombs, 0),
        Turned(OutlineFamily::InterlockedCombs, 0.35),
        Turned(OutlineFamily::InterlockedCombs, 0.785),
        Turned(OutlineFamily::InterlockedCombs, 1.2),
        Turned(OutlineFamily::InterlockedCombs, 1.5707963267948966),
        Turned(OutlineFamily::LongSpikes, 0),
        Turned(OutlineFamily::LongSpikes, 0.35),
        Turned(OutlineFamily::LongSpikes, 0.785),
        Turned(OutlineFamily::LongSpikes, 1.2),
        Turned(OutlineFamily::ApartDiscs, 0),
        Turned(OutlineFamily::InterleavedSpirals, 0),
        // Of seven angles from 0.1 to 1.4 rad, the one at which the spirals fared worst
        // against the fastest peer (at 1,024 vertices, measured).
        Turned(OutlineFamily::InterleavedSpirals, 0.1),
        Turned(OutlineFamily::RandomStarsApart, 0),
        Turned(OutlineFamily::RandomStarsCrossing, 0),
    };
    return situations;
}

// The angle plays no part in the verdict.
bool ExpectedVerdict(const Situation& situation) {
    return OutlineFamilyIntersects(situation.family);
}

std::pair<Shape, Shape> MakeShapePair(const Situation& situation, std::int32_t n) {
    // The seed depends on n alone, so all angles of a family start from the same seed at a given
    // size.
    return MakeOutlinePair(situation.family, n, situation.angle,
                           20241222u + static_cast<std::uint32_t>(n));
}
