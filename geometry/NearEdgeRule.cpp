// SPDX-License-Identifier: MIT
#include "geometry/NearEdgeRule.h"

#include "geometry/PointInShape.h"

namespace shapes {

namespace {
// Lemma 4: up to this |d| / |c|, an edge under the guard is measured by the ratio itself,
// which exceeds the arc tangent by at most ratio^3 / 3 (under 4e-11 here); past it, by
// atan2.
constexpr double kGuardRatioByDivision = 0x1p-11;
// pi / 2 less SignedAngle's pi / 2 (half of 3.1415926535), rounded up.
constexpr double kGuardAngleOffset = 4.5e-11;
}  // namespace

bool MeasureSpecialEdge(double cross, double dot, double& measured) {
    const auto floatCross = static_cast<float>(cross);
    const auto floatDot = static_cast<float>(dot);
    if (floatCross == 0.0f && floatDot <= 0.0f) {
        return false;
    }
    // Under the guard SignedAngle answers +-pi / 2 by the sign of the float cross, which
    // is that of the exact one, and the exact angle is +-pi / 2 - atan(d / c).
    if (std::fabs(double{floatDot}) <= kSignedAngleGuard && floatCross != 0.0f) {
        const double ratio = std::fabs(dot) / std::fabs(cross);
        if (ratio <= kGuardRatioByDivision) {
            measured += ratio + kGuardAngleOffset + kMeasuredAngleSlack;
            return true;
        }
    }
    measured +=
        std::fabs(SignedAngle(floatCross, floatDot) - std::atan2(cross, dot)) + kMeasuredAngleSlack;
    return true;
}

}  // namespace shapes
