// SPDX-License-Identifier: MIT
#include "bench/CountryOutlines.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bench/LibraryPolygons.h"

namespace {

// Turns a text file of border rings into the pairs that a join benchmark times.
// ReadCountryOutlines parses one ring per line, keeps those that pass IsSimpleOutline, then tests
// every two rings of different countries with BoxesOverlap and files each hit under the bucket
// from BucketOf. Pairs refer to rings by index, so rings and countries must keep their order once
// pairs exist. Boxes that only touch count as overlapping.
bool BoxesOverlap(const shapes::Shape& a, const shapes::Shape& b) {
    return a.BoundsMin.x <= b.BoundsMax.x && b.BoundsMin.x <= a.BoundsMax.x &&
           a.BoundsMin.y <= b.BoundsMax.y && b.BoundsMin.y <= a.BoundsMax.y;
}

std::int32_t BucketOf(std::int32_t vertices) {
    std::int32_t bucket = 0;
    for (std::size_t k = 0; k < std::size(kCountryBuckets); ++k) {
        // The entries ascend, so the last one that passes wins: 300 passes 4, 16, 64 and 256 and
        // gets bucket 3. A count below 4 stays in bucket 0.
        if (vertices >= kCountryBuckets[k]) bucket = static_cast<std::int32_t>(k);
    }
    return bucket;
}

}  // namespace

std::string CountryBucketName(std::size_t index) {
    const std::string low = std::to_string(kCountryBuckets[index]);
    if (index + 1 == std::size(kCountryBuckets)) return low + "+";
    return low + "-" + std::to_string(kCountryBuckets[index + 1] - 1);
}

std::optional<CountryOutlines> ReadCountryOutlines(const std::string& path, std::ostream& notes) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    CountryOutlines outlines;
    std::string line;
    std::string notSimple;
    while (std::getline(file, line)) {
        const auto firstTab = line.find('\t');
        // With no tab at all, firstTab is npos and firstTab + 1 wraps to 0, so this search still
        // runs and the line is skipped below.
        const auto secondTab = line.find('\t', firstTab + 1);
        if (firstTab == std::string::npos || secondTab == std::string::npos) continue;
        shapes::Shape ring;
        std::istringstream coordinates(line.substr(secondTab + 1));
        float x = 0, y = 0;
        while (coordinates >> x >> y) ring.Vertices.push_back({x, y});
        ring.VertexCount = static_cast<std::int32_t>(ring.Vertices.size());
        shapes::UpdateBounds(ring);
        // Also false for fewer than three used vertices, so a line without readable coordinates is
        // listed in the notes rather than kept.
        if (!IsSimpleOutline(ring)) {
            // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about the memcpy
            // of a literal + std::string.
            notSimple.append(" ").append(line, firstTab + 1, secondTab - firstTab - 1);
            notSimple.append(" (").append(std::to_string(ring.VertexCount)).append(")");
            continue;
        }
        // Ring and label are added together, after the last skip, so that one index serves both
        // vectors.
        outlines.rings.push_back(std::move(ring));
        outlines.countries.push_back(line.substr(0, firstTab) + " " +
                                     line.substr(firstTab + 1, secondTab - firstTab - 1));
    }
    if (!notSimple.empty()) {
        notes << "country outlines: rings that are not simple in pixels, left out:" << notSimple
              << "\n";
    }
    const auto count = static_cast<std::int32_t>(outlines.rings.size());
    for (std::int32_t i = 0; i < count; ++i) {
        for (std::int32_t j = i + 1; j < count; ++j) {
            const auto& a = outlines.rings[static_cast<std::size_t>(i)];
            const auto& b = outlines.rings[static_cast<std::size_t>(j)];
            const bool sameCountry = outlines.countries[static_cast<std::size_t>(i)] ==
                                     outlines.countries[static_cast<std::size_t>(j)];
            if (sameCountry || !BoxesOverlap(a, b)) continue;
            // As j starts after i, each pair appears once, with a < b. The larger ring sets the
            // bucket: 20 and 300 vertices go to bucket 3.
            outlines.pairs.push_back({i, j, BucketOf(std::max(a.VertexCount, b.VertexCount))});
        }
    }
    // The tables take each bucket's pairs as one run of cases.
    std::stable_sort(
        outlines.pairs.begin(), outlines.pairs.end(),
        [](const CountryPair& x, const CountryPair& y) { return x.bucket < y.bucket; });
    return outlines;
}
