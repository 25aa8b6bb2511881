// SPDX-License-Identifier: MIT
#include "geometry/WindingSumBound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/NearEdgeRule.h"

namespace shapes {

namespace {

// pi rounded to the nearest double, 1.2e-16 below pi: Lemma 8's bound pi (N + |W| + 2)
// taken with it falls short by 4e-17 of itself, and 2 pi |W| formed with it lies within
// 1e-15 |W| of its value (Lemma 10).
constexpr double kPi = 3.141592653589793;
// Lemma 9: one float addition of a double term errs by at most this relative amount
// (2^-24 for the rounding to float, with room for the double sum before it) ...
constexpr double kUnitRoundoff = 0x1p-24 + 0x1p-52;
// ... or, where its result is subnormal, by at most this absolute amount.
constexpr double kSubnormalStep = 0x1p-149;
// Lemma 9 needs n u < 1; past this share of it no bound is attempted.
constexpr double kMostAdditionsShare = 0.5;
// Lemma 10: PointInShape answers |sum| > 0.1f; these limits keep 1e-4 from 0.1f on
// either side, far more than the double rounding of the bounds themselves.
constexpr double kOutsideLimit = 0.0999;
constexpr double kInsideLimit = 0.1001;

// Lemma 10: the measured error arrives as a double sum of at most 4 n + 1 terms, n the
// outer edges (each edge measured from at most two cells, one far charge per outer node,
// of which there are fewer than 2 n, and the far total added once), which may fall short
// of the exact sum by about 4 n 2^-53 of itself; this share per edge, 16 x 2^-53, covers
// it with room.
constexpr double kMeasuredSumShare = 0x1p-49;

// The error of the angles themselves (Lemmas 3, 4 and 12), with the rounding of the
// measured sum (Lemma 10).
double AngleError(std::int32_t edges, double measured) {
    return edges * kRoundingPerEdge + measured * (1 + edges * kMeasuredSumShare);
}

// The part of Lemma 8's bound beside N, in units of pi.
double PartialBeyondCrossings(std::int32_t winding) { return std::abs(winding) + 2.0; }

// How far the float sum may lie from 2 pi x winding (Lemmas 3, 4, 8, 9), or infinity
// where so many additions leave no bound.
double Spread(std::int32_t winding, std::int32_t edges, std::int32_t crossingBound,
              double measured) {
    const double additions = edges * kUnitRoundoff;
    if (!(additions < kMostAdditionsShare)) {
        return HUGE_VAL;
    }
    const double angleError = AngleError(edges, measured);
    const double largestPartial = PartialSumBound(winding, crossingBound) + angleError;
    return angleError + (additions * largestPartial + edges * kSubnormalStep) / (1 - additions);
}

// The spread the verdict allows for this winding number (Lemma 10).
double AllowedSpread(std::int32_t winding) {
    return winding == 0 ? kOutsideLimit : 2 * kPi * std::abs(winding) - kInsideLimit;
}

}  // namespace

double PartialSumBound(std::int32_t winding, std::int32_t crossingBound) {
    return kPi * (crossingBound + PartialBeyondCrossings(winding));
}

ProvenContainment WindingSumVerdict(std::int32_t winding, std::int32_t edges,
                                    std::int32_t crossingBound, double measured) {
    if (!(Spread(winding, edges, crossingBound, measured) < AllowedSpread(winding))) {
        return ProvenContainment::Unproven;
    }
    return winding == 0 ? ProvenContainment::Outside : ProvenContainment::Inside;
}

std::int32_t LargestProvingCrossingBound(std::int32_t winding, std::int32_t edges,
                                         double measured) {
    // Spread is affine and increasing in N: solve Spread(N) = allowed for N, round down,
    // and step down past any rounding of that solution. Computed, Spread is still
    // nondecreasing in N (every step of it is a monotone rounding of a nondecreasing
    // function), so every N up to the result proves too (Lemma 10).
    const double allowed = AllowedSpread(winding);
    if (!(Spread(winding, edges, 0, measured) < allowed)) return -1;
    const double additions = edges * kUnitRoundoff;
    const double angleError = AngleError(edges, measured);
    const double largestPartial =
        ((allowed - angleError) * (1 - additions) - edges * kSubnormalStep) / additions -
        angleError;
    const double solution = largestPartial / kPi - PartialBeyondCrossings(winding);
    auto proving =
        static_cast<std::int32_t>(std::clamp(solution, 0.0, static_cast<double>(edges) + 1));
    while (proving > 0 && !(Spread(winding, edges, proving, measured) < allowed)) --proving;
    return proving;
}

}  // namespace shapes
