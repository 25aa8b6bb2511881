// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace shapes {

// Sorts `items` by their unsigned `key` member, every key below 2^keyBits, in stable
// passes of 8 bits (a radix sort): the sweeps and the vertex cells sort every vertex of
// both outlines, where std::sort took a fifth of their time. Digits of 8 bits keep the
// count table small enough that a pass costs little on small outlines too. `scratch`
// only lends its storage.
template <typename Keyed>
void SortByKey(std::vector<Keyed>& items, std::vector<Keyed>& scratch, int keyBits) {
    constexpr int kDigitBits = 8;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    scratch.resize(items.size());
    std::array<std::uint32_t, kBuckets> starts;
    for (int shift = 0; shift < keyBits; shift += kDigitBits) {
        starts.fill(0);
        for (const Keyed& e : items) ++starts[(e.key >> shift) & (kBuckets - 1)];
        std::uint32_t sum = 0;
        for (std::uint32_t& start : starts) sum += std::exchange(start, sum);
        for (const Keyed& e : items) scratch[starts[(e.key >> shift) & (kBuckets - 1)]++] = e;
        items.swap(scratch);
    }
}

}  // namespace shapes
