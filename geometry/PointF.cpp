#include "PointF.h"

#include <cmath>

PointF AddPoints(const PointF& a, const PointF& b) {
    return {static_cast<float>(double{a.x} + double{b.x}),
            static_cast<float>(double{a.y} + double{b.y})};
}

PointF SubtractPoints(const PointF& a, const PointF& b) {
    return {static_cast<float>(double{a.x} - double{b.x}),
            static_cast<float>(double{a.y} - double{b.y})};
}

float DotProduct(const PointF& a, const PointF& b) {
    return static_cast<float>(double{a.x} * double{b.x} + double{a.y} * double{b.y});
}

float CrossProduct(const PointF& a, const PointF& b) {
    return static_cast<float>(double{a.x} * double{b.y} - double{a.y} * double{b.x});
}

float PointDistance(const PointF& a, const PointF& b) {
    const double dx = double{a.x} - double{b.x};
    const double dy = double{a.y} - double{b.y};
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}
