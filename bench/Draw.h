// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// A seeded stream of random numbers for drawing outlines (splitmix64). The standard
// library's distributions differ between implementations, so none is used: the same
// seed draws the same outlines with any compiler.
struct Draw {
    std::uint64_t state = 0;
};

// The seed of one instance: a hash of the run's seed, the family's name, the vertex count
// and the instance's number, so that each instance can be drawn again on its own.
std::uint64_t InstanceSeed(std::uint64_t runSeed, std::string_view family, std::int32_t n,
                           std::int32_t instance);

// The next 64 random bits.
std::uint64_t NextBits(Draw& draw);

// A number drawn evenly from [lo, hi).
double Uniform(Draw& draw, double lo, double hi);

// A number whose logarithm is drawn evenly from [log lo, log hi); lo > 0.
double LogUniform(Draw& draw, double lo, double hi);

// An integer drawn evenly from lo to hi, both included; lo <= hi.
std::int32_t UniformInteger(Draw& draw, std::int32_t lo, std::int32_t hi);

// True with probability p.
bool Chance(Draw& draw, double p);
