// SPDX-License-Identifier: MIT
#include "geometry/ShapesIntersect.h"
#include "geometry/internal/SegmentExtents.h"

namespace shapes {

namespace {

// True when r and s lie strictly on the same side of the line through p and q.
bool StrictlyOneSide(const PointF& p, const PointF& q, const PointF& r, const PointF& s) {
    const PointF direction = SubtractPoints(q, p);
    const float d1 = CrossProduct(SubtractPoints(r, p), direction);
    const float d2 = CrossProduct(SubtractPoints(s, p), direction);
    return static_cast<float>(double{d1} * double{d2}) > 0.0f;
}

}  // namespace

bool SegmentsIntersect(const PointF& p, const PointF& q, const PointF& r, const PointF& s) {
    // Extents touch or overlap, compared strictly so that touching passes.
    if (!ExtentsOverlap(SegmentExtents(p, q), SegmentExtents(r, s))) return false;

    // An end exactly on the other line gives a zero product and never rejects.
    if (StrictlyOneSide(p, q, r, s)) return false;
    if (StrictlyOneSide(r, s, p, q)) return false;
    return true;
}

}  // namespace shapes
