// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace shapes {

// What PointInShape returns, where a proof tells it.
enum class ProvenContainment {
    Outside,   // PointInShape returns false
    Inside,    // PointInShape returns true (on the border, or a winding sum above 0.1)
    Unproven,  // the bound was too wide to tell: PointInShape itself must decide
};

// PointInShape's answer for a point that hits no border rule, from the winding number
// of its float vector polygon, how far the float angle sum may stray from 2 pi x that
// number, and N, which bounds the partial sums together with that number (Lemmas 8 to 10
// of docs/intersection-argument.md): `winding` must be the polygon's own. `edges` is the
// outline's vertex count n, `measured` the sum of the errors beyond kRoundingPerEdge per
// edge (Lemmas 4 and 12), `crossingBound` the N of Lemma 8.
ProvenContainment WindingSumVerdict(std::int32_t winding, std::int32_t edges,
                                    std::int32_t crossingBound, double measured);

// Lemma 8: every partial sum of the exact angles of a float vector polygon with winding
// number `winding` lies within this, N = crossingBound: pi (N + |W| + 2).
double PartialSumBound(std::int32_t winding, std::int32_t crossingBound);

// The largest N of Lemma 8 with which WindingSumVerdict still proves its answer for the
// given winding number, edge count and measured error; -1 where none does. Lets a caller
// decide many points with one comparison each.
std::int32_t LargestProvingCrossingBound(std::int32_t winding, std::int32_t edges, double measured);

}  // namespace shapes
