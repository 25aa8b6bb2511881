// SPDX-License-Identifier: MIT
#include "geometry/PointInShape.h"
#include "geometry/internal/DerivedConstants.h"

#include <cmath>

namespace shapes {

double SignedAngle(double a, double b) {
    // Near-zero cosine: the direction is taken as straight up or down, avoiding the
    // division by a tiny b.
    if (std::fabs(b) <= kSignedAngleGuard) {
        if (a > 0) return kDefinitionPi / 2;
        if (a < 0) return -kDefinitionPi / 2;
        return 0.0;
    }
    double r = std::atan(a / b);
    if (b < 0) r += kDefinitionPi;
    if (r > kDefinitionPi) r -= kDefinitionTwoPi;
    return r;
}

bool PointInShape(const PointF& point, const Shape& shape) {
    // Closed box test on the stored bounds.
    if (point.x < shape.BoundsMin.x) return false;
    if (point.y < shape.BoundsMin.y) return false;
    if (point.x > shape.BoundsMax.x) return false;
    if (point.y > shape.BoundsMax.y) return false;

    const std::int32_t n = UsedVertexCount(shape);
    if (n < 3) {
        return false;
    }

    PointF previous = SubtractPoints(AbsoluteVertex(shape, 0), point);
    float sum = 0.0f;
    for (std::int32_t k = 0; k < n; ++k) {
        const PointF current = SubtractPoints(AbsoluteVertex(shape, (k + 1) % n), point);
        const float cross = CrossProduct(previous, current);
        const float dot = DotProduct(previous, current);
        // On edge k: the vectors to its ends are opposite, or one of them is zero.
        if (cross == 0.0f && dot <= 0.0f) {
            return true;
        }
        sum = static_cast<float>(double{sum} + SignedAngle(cross, dot));
        previous = current;
    }
    return std::fabs(sum) > 0.1f;
}

}  // namespace shapes
