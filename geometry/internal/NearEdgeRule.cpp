// SPDX-License-Identifier: MIT
#include "geometry/internal/NearEdgeRule.h"

#include "geometry/PointInShape.h"
#include "geometry/internal/DerivedConstants.h"

namespace shapes {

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
