// SPDX-License-Identifier: MIT
#include "bench/Draw.h"

#include <cmath>

namespace {

// Derives repeatable random numbers from a 64-bit state. InstanceSeed folds a case's identity into
// a seed, NextBits steps the state and scrambles it with Mix, and the other draws are built on
// NextBits, so adding or reordering draws changes every later value of that stream.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t InstanceSeed(std::uint64_t runSeed, std::string_view family, std::int32_t n,
                           std::int32_t instance) {
    std::uint64_t seed = Mix(runSeed);
    // Plain char may be signed or not; the cast keeps seeds equal across platforms.
    for (const char c : family) seed = Mix(seed ^ static_cast<unsigned char>(c));
    seed = Mix(seed ^ static_cast<std::uint64_t>(n));
    return Mix(seed ^ (static_cast<std::uint64_t>(instance) << 32));
}

std::uint64_t NextBits(Draw& draw) {
    draw.state += 0x9e3779b97f4a7c15ull;
    return Mix(draw.state);
}

double Uniform(Draw& draw, double lo, double hi) {
    // The top 53 bits make a double in [0, 1) with every value equally likely.
    const double unit = static_cast<double>(NextBits(draw) >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

double LogUniform(Draw& draw, double lo, double hi) {
    return std::exp(Uniform(draw, std::log(lo), std::log(hi)));
}

std::int32_t UniformInteger(Draw& draw, std::int32_t lo, std::int32_t hi) {
    // Widened first, since hi - lo + 1 can exceed 32 bits.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return lo + static_cast<std::int32_t>(NextBits(draw) % span);
}

bool Chance(Draw& draw, double p) { return Uniform(draw, 0, 1) < p; }
