// SPDX-License-Identifier: MIT
#include "geometry/NearEdgeRule.h"

#include "geometry/PointInShape.h"

namespace shapes {

bool MeasureSpecialEdge(double cross, double dot, double& measured) {
    const auto floatCross = static_cast<float>(cross);
    const auto floatDot = static_cast<float>(dot);
    // Tested after rounding: a cross of 1e-50 becomes 0.0f, a hit when floatDot <= 0.
    if (floatCross == 0.0f && floatDot <= 0.0f) {
        return false;
    }
    // Absolute values, so errors of opposite sign cannot cancel across edges.
    measured +=
        std::fabs(SignedAngle(floatCross, floatDot) - std::atan2(cross, dot)) + kMeasuredAngleSlack;
    return true;
}

}  // namespace shapes
