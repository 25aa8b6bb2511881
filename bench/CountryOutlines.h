// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/Shape.h"

// One candidate pair of the refine step of a spatial join over country borders: outer
// rings of two different countries whose boxes overlap.
struct CountryPair {
    std::int32_t a;  // index of a ring in CountryOutlines::rings
    std::int32_t b;
    std::int32_t bucket;  // index in kCountryBuckets
};

struct CountryOutlines {
    std::vector<shapes::Shape> rings;
    std::vector<std::string> countries;  // each ring's country, "<id> <name>"
    std::vector<CountryPair> pairs;
};

// The size buckets of the pairs, by the larger ring's vertex count: each entry is the
// least count of its bucket, up to the next entry.
inline constexpr std::int32_t kCountryBuckets[] = {4, 16, 64, 256, 1024, 4096};

// The name of bucket `index` ("256-1023", "4096+").
std::string CountryBucketName(std::size_t index);

// Reads the rings that bench/data/fetch.sh writes (lines "<id>\t<name>\t<x y ...>", surface
// pixels), keeps the simple ones and pairs every two of different countries whose boxes
// overlap. Writes what it left out to `notes`. No file: nothing.
std::optional<CountryOutlines> ReadCountryOutlines(const std::string& path, std::ostream& notes);
