// SPDX-License-Identifier: MIT
#include "tests/geometry/OutlineFamilies.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace shapes {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadius = 256;
constexpr double kGrid = 64;  // coordinates are multiples of 1 / kGrid
// Tooth lengths, 4 and 64 pitches. Turned, a spike's long edges run diagonally within 3
// pixels of its neighbours', so that a box around any stretch of them reaches over the
// other outline.
constexpr double kCombTooth = 64;
constexpr double kSpikeTooth = 1024;

using Random = std::mt19937;

struct Vertex {
    double x;
    double y;
};
using Outline = std::vector<Vertex>;

double Uniform(Random& random, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
}

// n vertices at evenly spaced angles around (cx, cy), each at radius r times a random
// factor in [1 - jitter, 1 + jitter]. Star-shaped about the centre, hence simple.
Outline JaggedDisc(std::int32_t n, double cx, double cy, double r, double jitter, Random& random) {
    Outline v;
    for (std::int32_t k = 0; k < n; ++k) {
        const double angle = 2 * kPi * k / n;
        const double radius = r * Uniform(random, 1 - jitter, 1 + jitter);
        v.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return v;
}

// A comb of n / 4 teeth on a pitch of 16 pixels, each about `length` pixels long, its
// spine 8 pixels thick. With `down`, the spine lies along y 0 to 8 and the teeth hang down
// to about y 8 + length; otherwise the comb is mirrored to a spine along y length + 40 to
// length + 48 with teeth up to about y 40, and shifted half a pitch, so that its teeth
// stand in the other comb's gaps, 1 to 3 pixels from their neighbours all along their
// length and at least 24 pixels short of the other spine.
Outline Comb(std::int32_t n, bool down, double length, Random& random) {
    const std::int32_t teeth = n / 4;
    constexpr double kPitch = 16;
    constexpr double kWidth = 6;
    constexpr double kSpine = 8;
    const double height = length + 48;
    const double offset = down ? 0 : kPitch / 2;
    std::vector<double> left, right, tip;
    for (std::int32_t i = 0; i < teeth; ++i) {
        left.push_back(offset + i * kPitch + Uniform(random, -0.5, 0.5));
        right.push_back(offset + i * kPitch + kWidth + Uniform(random, -0.5, 0.5));
        tip.push_back(kSpine + length + Uniform(random, -8, 8));
    }
    const auto y = [down, height](double depth) { return down ? depth : height - depth; };
    Outline v;
    v.push_back({left[0], y(0)});
    v.push_back({right[teeth - 1], y(0)});
    for (std::int32_t i = teeth - 1; i >= 0; --i) {
        if (i < teeth - 1) v.push_back({right[i], y(kSpine)});
        v.push_back({right[i], y(tip[i])});
        v.push_back({left[i], y(tip[i])});
        if (i > 0) v.push_back({left[i], y(kSpine)});
    }
    return v;
}

// Two concave darts, the combs of four vertices: the second's tip sits in the first's notch.
std::pair<Outline, Outline> Darts() {
    return {{{0, 0}, {64, 32}, {0, 64}, {24, 32}}, {{12, 32}, {-48, 8}, {-24, 32}, {-48, 56}}};
}

// A band 5 pixels wide along the Archimedean spiral r = 20 + 16 turns, n / 2 vertices on
// each side, over up to four turns (fewer for small n, so that every turn keeps at least
// 16 vertices a side). Turned by half a turn, the same band runs 3 pixels from this one
// on either side, wound into it.
Outline SpiralBand(std::int32_t n, double turnedBy) {
    constexpr double kInner = 20;
    constexpr double kPitch = 16;
    constexpr double kWidth = 5;
    const std::int32_t side = n / 2;
    const double turns = std::clamp(n / 64.0, 1.0 / 16, 4.0);
    const auto at = [&](std::int32_t k, double offset) {
        const double phi = 2 * kPi * turns * k / (side - 1);
        const double r = kInner + kPitch * phi / (2 * kPi) + offset;
        return Vertex{r * std::cos(phi + turnedBy), r * std::sin(phi + turnedBy)};
    };
    Outline v;
    for (std::int32_t k = 0; k < side; ++k) v.push_back(at(k, kWidth));
    for (std::int32_t k = side - 1; k >= 0; --k) v.push_back(at(k, 0));
    return v;
}

// n vertices at jittered, increasing angles around (cx, cy), at random radii in
// [lo, 1] x kRadius, or [lo, kConeRadius] x kRadius within kConeHalfAngle of the direction
// `towards` when `limitCone`. Star-shaped about the centre, hence simple.
Outline RandomStar(std::int32_t n, double cx, double cy, double lo, bool limitCone, double towards,
                   Random& random) {
    constexpr double kConeHalfAngle = 75 * kPi / 180;
    constexpr double kConeRadius = 0.72;
    Outline v;
    for (std::int32_t k = 0; k < n; ++k) {
        const double angle = 2 * kPi * (k + Uniform(random, -0.4, 0.4)) / n;
        const double off = std::remainder(angle - towards, 2 * kPi);
        const double hi = limitCone && std::fabs(off) < kConeHalfAngle ? kConeRadius : 1.0;
        const double radius = kRadius * Uniform(random, lo, hi);
        v.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return v;
}

std::pair<Outline, Outline> MakeOutlines(OutlineFamily family, std::int32_t n, Random& random) {
    switch (family) {
        case OutlineFamily::CrossingDiscs: {
            Outline a = JaggedDisc(n, 0, 0, kRadius, 0.03, random);
            return {std::move(a), JaggedDisc(n, kRadius, kRadius / 4, kRadius, 0.03, random)};
        }
        case OutlineFamily::ContainedDiscs: {
            Outline a = JaggedDisc(n, 0, 0, kRadius, 0.03, random);
            return {std::move(a), JaggedDisc(n, kRadius / 8, 0, 0.4 * kRadius, 0.03, random)};
        }
        case OutlineFamily::InterlockedCombs: {
            if (n == 4) return Darts();
            Outline a = Comb(n, true, kCombTooth, random);
            return {std::move(a), Comb(n, false, kCombTooth, random)};
        }
        case OutlineFamily::LongSpikes: {
            if (n == 4) return Darts();
            Outline a = Comb(n, true, kSpikeTooth, random);
            return {std::move(a), Comb(n, false, kSpikeTooth, random)};
        }
        case OutlineFamily::ApartDiscs: {
            Outline a = JaggedDisc(n, 0, 0, kRadius, 0.03, random);
            return {std::move(a), JaggedDisc(n, 3 * kRadius, kRadius / 4, kRadius, 0.03, random)};
        }
        case OutlineFamily::InterleavedSpirals: return {SpiralBand(n, 0), SpiralBand(n, kPi)};
        case OutlineFamily::RandomStarsApart: {
            // Centres 1.63 radii apart on a diagonal, the cones towards each other held to
            // 0.72 radii: apart, while each box reaches well into the other.
            const double d = 1.15 * kRadius;
            Outline a = RandomStar(n, 0, 0, 0.3, true, kPi / 4, random);
            return {std::move(a), RandomStar(n, d, d, 0.3, true, -3 * kPi / 4, random)};
        }
        case OutlineFamily::RandomStarsCrossing: {
            // Radii of at least 0.55 with centres half a radius apart: each centre lies in
            // the other star and each outline reaches out of the other.
            Outline a = RandomStar(n, 0, 0, 0.55, false, 0, random);
            return {std::move(a), RandomStar(n, kRadius / 2, 0, 0.55, false, 0, random)};
        }
    }
    return {};
}

float Snap(double v) { return static_cast<float>(std::round(v * kGrid) / kGrid); }

Shape ToShape(const Outline& outline, double cx, double cy, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Shape shape;
    for (const Vertex& v : outline) {
        const double x = v.x - cx;
        const double y = v.y - cy;
        shape.Vertices.push_back({Snap(cx + c * x - s * y), Snap(cy + s * x + c * y)});
    }
    shape.VertexCount = static_cast<std::int32_t>(shape.Vertices.size());
    UpdateBounds(shape);
    return shape;
}

}  // namespace

std::string_view OutlineFamilyName(OutlineFamily family) {
    switch (family) {
        case OutlineFamily::CrossingDiscs: return "crossing";
        case OutlineFamily::ContainedDiscs: return "contained";
        case OutlineFamily::InterlockedCombs: return "combs";
        case OutlineFamily::LongSpikes: return "long-spikes";
        case OutlineFamily::ApartDiscs: return "apart";
        case OutlineFamily::InterleavedSpirals: return "spirals";
        case OutlineFamily::RandomStarsApart: return "stars-apart";
        case OutlineFamily::RandomStarsCrossing: return "stars-crossing";
    }
    return "?";
}

bool OutlineFamilyIntersects(OutlineFamily family) {
    return family == OutlineFamily::CrossingDiscs || family == OutlineFamily::ContainedDiscs ||
           family == OutlineFamily::RandomStarsCrossing;
}

std::pair<Shape, Shape> MakeOutlinePair(OutlineFamily family, std::int32_t n, double angle,
                                        std::uint32_t seed) {
    Random random(seed);
    const auto [a, b] = MakeOutlines(family, n, random);
    double lo[2] = {HUGE_VAL, HUGE_VAL};
    double hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (const Outline* outline : {&a, &b}) {
        for (const Vertex& v : *outline) {
            lo[0] = std::min(lo[0], v.x);
            lo[1] = std::min(lo[1], v.y);
            hi[0] = std::max(hi[0], v.x);
            hi[1] = std::max(hi[1], v.y);
        }
    }
    const double cx = std::round((lo[0] + hi[0]) / 2);
    const double cy = std::round((lo[1] + hi[1]) / 2);
    return {ToShape(a, cx, cy, angle), ToShape(b, cx, cy, angle)};
}

}  // namespace shapes
