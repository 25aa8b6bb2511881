// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <numbers>

#include "geometry/PointInShape.h"

// The constants that follow from the float model and from the definition's own constants,
// each written once, as an expression of those where it is one, beside a static_assert of
// the inequality that its lemma needs (docs/intersection-argument.md). The definition's
// constants are SignedAngle's guard (kSignedAngleGuard, PointInShape.h), its pi and 2 pi
// below, and the 0.1f of PointInShape's verdict.

namespace shapes {

// The float model.
// A float's unit roundoff, 2^-24, and a double's, 2^-53.
inline constexpr double kFloatRoundoff = 0x1p-24;
inline constexpr double kDoubleRoundoff = 0x1p-53;
// eps: one double rounding followed by one float rounding, (1 + 2^-53)(1 + 2^-24) - 1 =
// 2^-24 + 2^-53 + 2^-77, stays below this (Notation).
inline constexpr double kUnitRoundoff = kFloatRoundoff + 2 * kDoubleRoundoff;
static_assert(kFloatRoundoff + kDoubleRoundoff + kFloatRoundoff * kDoubleRoundoff < kUnitRoundoff);
// kappa: two vectors each moved by eps of its length move their dot and cross products by
// at most 2 eps + eps^2 of the product of their lengths (Notation).
inline constexpr double kKappa = 2 * kUnitRoundoff + kUnitRoundoff * kUnitRoundoff;
static_assert(kKappa < 0x1p-23 * (1 + kFloatRoundoff));
// The spacing of subnormal floats, the absolute rounding of a float sum there (Lemma 9).
inline constexpr double kSubnormalStep = 0x1p-149;
// Above every absolute rounding of float differences of subnormals, 2^-148.5 (Lemmas 1b, 6
// and 11).
inline constexpr double kSubnormalFloor = 0x1p-140;
static_assert(kSubnormalFloor * (1 - 0x1p-50) > 0x1p-148);

// The definition's pi and 2 pi (SignedAngle): 9.0e-11 and 1.8e-10 below pi and 2 pi; the
// second is exactly twice the first in double (Notation).
inline constexpr double kDefinitionPi = 3.1415926535;
inline constexpr double kDefinitionTwoPi = 6.283185307;
static_assert(kDefinitionTwoPi == 2 * kDefinitionPi);
static_assert(std::numbers::pi - kDefinitionPi < 9.0e-11);
// pi rounded to the nearest double, 1.2e-16 below pi: Lemma 8's bound pi (N + |W| + 2)
// taken with it falls short by 4e-17 of itself (Lemmas 8 and 10).
inline constexpr double kNearestPi = std::numbers::pi;

// The guard with room (Lemmas 2 and 3): an exact dot product beyond it keeps its float
// rounding beyond SignedAngle's 0.001.
inline constexpr double kGuardRoom = 0.0011;
static_assert(kGuardRoom * (1 - kKappa) > kSignedAngleGuard);

// Lemma 2: the reach of a plain edge.
// sqrt(kGuardRoom) = 0.033166..., rounded up.
inline constexpr double kReachGuardRoot = 0.0332;
static_assert(kReachGuardRoot * kReachGuardRoot >= kGuardRoom);
// Covers (1 + kappa) / (1 - kappa) < 1 + 2^-21 on the square of the radius, and the
// double rounding of L^2.
inline constexpr double kReachStretch = 1 + 16 * kFloatRoundoff;
static_assert((1 + kKappa) / (1 - kKappa) < 1 + 8 * kFloatRoundoff);
// Covers the double arithmetic of the overhang and of the box's sides and the rounding of
// the sides to the nearest float, each within 2^-24 of the largest magnitude (Lemma 2b).
inline constexpr double kReachCoordinateSlack = 4 * kFloatRoundoff;
static_assert(kReachCoordinateSlack >= 3 * kUnitRoundoff);
// sqrt(2) - 1, rounded up: a length is at most its larger side plus this of the smaller.
inline constexpr double kLengthFromSides = 0.41422;
static_assert((1 + kLengthFromSides) * (1 + kLengthFromSides) >= 2);
// Lemma 2b: the disc's radius is widened by this relative amount and by kDiscCentreSlack
// of the centre's magnitude (above 2^-51 and 2^-49, and 16 times the centre's double
// rounding); its square is bounded with (a + b)^2 <= a^2 (1 + t) + b^2 (1 + 1 / t),
// t = kDiscSquareSplit.
inline constexpr double kDiscRadiusSlack = 0x1p-40;
inline constexpr double kDiscCentreSlack = 16 * (2 * kDoubleRoundoff);
inline constexpr double kDiscSquareSplit = 16 * kFloatRoundoff;
static_assert(kDiscRadiusSlack > 0x1p-49 + 0x1p-51);
static_assert(kDiscCentreSlack == 0x1p-48);
// Lemma 2c: deep inside the disc, within sqrt((L^2 / 4 - kDeepGuard) kDeepShrink) of its
// centre, the exact dot product stays below -kGuardRoom: below (1 - kappa) / (1 + kappa)
// by nearly 7 x 2^-22, which covers the rounding of L^2 / 4 - 2G.
inline constexpr double kDeepGuard = 2 * kGuardRoom;
inline constexpr double kDeepShrink = 1 - 32 * kFloatRoundoff;
static_assert((1 - kKappa) / (1 + kKappa) - kDeepShrink > 6.99 * 0x1p-22);

// Lemma 1b: diagonal boxes.
// Covers the float rounding of u and v, the double arithmetic of a side and its rounding
// to the nearest float, each within 2^-24 of the largest magnitude in play.
inline constexpr double kDiagonalCoordinateSlack = 4 * kFloatRoundoff;
static_assert(kDiagonalCoordinateSlack >= 3 * kUnitRoundoff);
// Lemma 2d: a disc of radius r spans sqrt(2) r about its centre in u and in v; sqrt(2),
// rounded up far beyond the rounding of a product with it.
inline constexpr double kDiagonalOfRadius = 1.4142136;
static_assert(kDiagonalOfRadius * kDiagonalOfRadius > 2 * (1 + 0x1p-30));
// Nodes whose diagonal boxes lie apart by more than kMeetingReachShare of the joint width
// plus height, plus this share of the largest |x| + |y| (the rounding of the test in
// double), hold no pair that meets or needs a mark.
inline constexpr double kDiagonalMagnitudeShare = 8 * kDoubleRoundoff;

// Lemma 3: the near-edge rule.
// |cross| >= this of |dot| keeps |atan(c / d)| at 9.9e-10 or more, far above the 4.4e-16
// by which kDefinitionPi + atan may round, so the turned branch picks the exact side.
inline constexpr double kHalfTurnRatio = 1e-9;
static_assert(0.99 * kHalfTurnRatio > 1e5 * 4.4e-16);
// SignedAngle errs on a plain edge by at most 2^-24 (1 + 2^-21) rad, plus the offset of the
// definition's pi, plus 2e-15; rounded up.
inline constexpr double kRoundingPerEdge = 7e-8;
static_assert(kRoundingPerEdge >=
              kFloatRoundoff * (1 + 0x1p-21) + (std::numbers::pi - kDefinitionPi) + 2e-15);
// Lemma 4: how far a measured error may fall short of the real one (the double rounding
// of the exact products, atan2 within 2 ulp and the subtraction, below 1.5e-15 rad).
inline constexpr double kMeasuredAngleSlack = 1e-12;
static_assert(kMeasuredAngleSlack > 1.5e-15);
// Lemma 4: up to this |d| / |c| an edge under the guard is measured by the ratio itself,
// which exceeds its arc tangent by at most ratio^3 / 3.
inline constexpr double kGuardRatioByDivision = 0x1p-11;
static_assert(kGuardRatioByDivision * kGuardRatioByDivision * kGuardRatioByDivision / 3 < 4e-11);
// pi / 2 less SignedAngle's kDefinitionPi / 2, 4.49e-11, rounded up.
inline constexpr double kGuardAngleOffset = 4.5e-11;
static_assert(kGuardAngleOffset >= (std::numbers::pi - kDefinitionPi) / 2);

// Lemma 6: the rounding distance is this share of the joint width plus height, plus
// kSubnormalFloor: every float vector lies within eps of its length plus 2^-148.5 of the
// exact one.
inline constexpr double kRoundingDistanceShare = 4 * kFloatRoundoff;
static_assert(kRoundingDistanceShare * (1 - 0x1p-50) > kUnitRoundoff);
// Lemma 7: pairs are certified apart at this many rounding distances, leaving one for the
// certificate's own rounding ...
inline constexpr double kCertifiedDistances = 2;
// ... and only from a line at least this share of the joint width plus height long, which
// keeps the certificate's rounding at 2^-30 of it.
inline constexpr double kShortestCertifyingEdge = 16 * kFloatRoundoff;

// Lemma 9: n eps is kept below this share of 1.
inline constexpr double kMostAdditionsShare = 0.5;
// Lemma 10: PointInShape answers |sum| > 0.1f; these limits keep 1e-4 from 0.1f on either
// side, far more than the double rounding of the bounds themselves.
inline constexpr double kOutsideLimit = 0.0999;
inline constexpr double kInsideLimit = 0.1001;
static_assert(kOutsideLimit < double{0.1f} - 9e-5 && kInsideLimit > double{0.1f} + 9e-5);
// Lemma 10: the measured error is a double sum of at most 4 n + 1 terms, which may fall
// short of the exact sum by about 4 n 2^-53 of itself; 16 x 2^-53 per edge covers it.
inline constexpr double kMeasuredSumShare = 16 * kDoubleRoundoff;

// Lemma 11: widening a diagonal line's range by this share of the magnitudes (nearly four
// times the float vectors' sign error eps, for the double sums besides) and by
// kSubnormalFloor counts every edge whose float vectors meet the line.
inline constexpr double kDiagonalLineSlack = 4 * kFloatRoundoff;
static_assert(kDiagonalLineSlack > 3 * kUnitRoundoff);

// Lemma 12: an outer vertex at least rho from every point of a group, rho^2 at least
// kFarFloor and rho above the rounding distance, adds at most kFarGuardError / rho^2 to
// the error of its two edges beyond kRoundingPerEdge each.
inline constexpr double kFarFloor = 0.0016;
static_assert(kFarFloor * kFarFloor >= 2 * kGuardRoom * kGuardRoom);
// sqrt(2) kGuardRoom = 0.00155563, rounded up with 4.2e-5 of it spare for the charge's
// roundings.
inline constexpr double kFarGuardError = 0.0015557;
static_assert(kFarGuardError * kFarGuardError >= 2 * kGuardRoom * kGuardRoom);

// Lemma 14: edges that SegmentsIntersect calls meeting lie within 16 kappa, under
// 2^-19 (1 + 2^-24), of the joint width plus height of each other; the sweep visits every
// pair within this share, a power of two above both that and the rounding distance ...
inline constexpr double kMeetingReachShare = 64 * kFloatRoundoff;
static_assert(kMeetingReachShare >= 16 * kKappa && kMeetingReachShare > kRoundingDistanceShare);
// ... where the joint width plus height is at least this: below it the side tests'
// products of far segments may round to zero.
inline constexpr double kSweepSmallestSpan = 1;

// Lemma 15: coordinates are snapped to a grid of 2^kGridBits steps across the larger side
// of the box around both outlines, so that every product of the sweep stays within 2^113.
inline constexpr int kGridBits = 22;
// How far snapping moves a pair of segments, in grid steps: sqrt(2) (1 + 2^-30) halves a
// step for each, rounded up.
inline constexpr double kSnappedPairShift = 1.4143;
static_assert(kSnappedPairShift * kSnappedPairShift > 2 * (1 + 0x1p-30) * (1 + 0x1p-30));
// The cap on the steps a window is made of: four times the grid's size, so that a capped
// window still holds every segment, while its ends stay within 2^25 steps of the grid.
inline constexpr double kMostWindowSteps = 4.0 * (std::int64_t{1} << kGridBits);
// The outer coordinate limit: every product of the proofs stays far inside the float and
// double ranges (Lemma 0); as a float 999999986991104, just below 1e15.
inline constexpr float kOutlineTreeCoordinateLimit = 1e15f;
static_assert(double{kOutlineTreeCoordinateLimit} <= 1e15);

}  // namespace shapes
