// SPDX-License-Identifier: MIT
#include "geometry/internal/WindingSumBound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/NearEdgeRule.h"

namespace shapes {

namespace {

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
    return winding == 0 ? kOutsideLimit : 2 * kNearestPi * std::abs(winding) - kInsideLimit;
}

}  // namespace

double PartialSumBound(std::int32_t winding, std::int32_t crossingBound) {
    return kNearestPi * (crossingBound + PartialBeyondCrossings(winding));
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
    const double solution = largestPartial / kNearestPi - PartialBeyondCrossings(winding);
    auto proving =
        static_cast<std::int32_t>(std::clamp(solution, 0.0, static_cast<double>(edges) + 1));
    while (proving > 0 && !(Spread(winding, edges, proving, measured) < allowed)) --proving;
    return proving;
}

}  // namespace shapes
