// SPDX-License-Identifier: MIT
// Two spiral bands wound into each other.
#include <algorithm>
#include <cmath>

#include "bench/OutlineDraws.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kOuterRadius = 1000;  // pixels, of the outermost arm

// A band between the arms at radius r0 + pitch t / (2 pi) + inner and + inner + width for
// t from 0 to 2 pi turns: the outer arm outwards, then the inner arm back, both at the
// same angles, so that neighbouring arms' chords stay parallel and keep their distance.
Outline Band(std::int32_t n, double r0, double pitch, double inner, double width, double turns,
             double phase, double sense) {
    const std::int32_t outer = n / 2;
    const std::int32_t back = n - outer;
    const auto at = [&](double t, double offset) {
        const double r = r0 + pitch * t / (2 * kPi) + offset;
        return Point2{r * std::cos(sense * t + phase), r * std::sin(sense * t + phase)};
    };
    Outline band;
    for (std::int32_t k = 0; k < outer; ++k) {
        band.push_back(at(2 * kPi * turns * k / (outer - 1), inner + width));
    }
    for (std::int32_t k = back - 1; k >= 0; --k) {
        band.push_back(at(2 * kPi * turns * k / (back - 1), inner));
    }
    return band;
}

}  // namespace

OutlinePair DrawSpirals(std::int32_t n, Draw& draw) {
    // A whole number of an arm's edges per turn puts every turn's vertices at the same
    // angles, so that arms a turn apart have parallel chords too: otherwise a chord's dip
    // towards the centre, up to a few percent of the radius, can reach the arm inside it.
    const std::int32_t armEdges = n / 2 - 1;
    const double wanted = Uniform(draw, 1, std::clamp(n / 16.0, 1.0, 12.0));
    const std::int32_t perTurn = std::clamp<std::int32_t>(
        static_cast<std::int32_t>(std::lround(armEdges / wanted)), 1, armEdges);
    const double turns = static_cast<double>(armEdges) / perTurn;
    const double ratio = LogUniform(draw, 0.1, 10);  // edge length over gap
    const double r0 = Uniform(draw, 1, 3);           // in pitches
    // In pitches: an edge at the mean radius is its turn's length over the edges of an
    // arm in a turn; the gap follows from the ratio, held so both bands keep a width.
    const double meanRadius = r0 + turns / 2;
    const double edge = 2 * kPi * meanRadius / perTurn;
    const double gap = std::clamp(edge / ratio, 0.02, 0.45);
    const double width = 0.5 - gap;
    const double scale = kOuterRadius / (r0 + turns + 1);
    const double phase = Uniform(draw, 0, 2 * kPi);
    const double sense = Chance(draw, 0.5) ? 1 : -1;
    return {Band(n, r0 * scale, scale, 0, width * scale, turns, phase, sense),
            Band(n, r0 * scale, scale, 0.5 * scale, width * scale, turns, phase, sense)};
}
