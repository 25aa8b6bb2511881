#include "geometry/ShapesIntersect.h"

#include "geometry/PointInShape.h"

namespace shapes {

namespace {

float Smaller(float u, float v) { return u < v ? u : v; }
float Larger(float u, float v) { return u > v ? u : v; }

// True when r and s lie strictly on the same side of the line through p and q.
bool StrictlyOneSide(const PointF& p, const PointF& q, const PointF& r, const PointF& s) {
    const PointF direction = SubtractPoints(q, p);
    const float d1 = CrossProduct(SubtractPoints(r, p), direction);
    const float d2 = CrossProduct(SubtractPoints(s, p), direction);
    return static_cast<float>(double{d1} * double{d2}) > 0.0f;
}

// True when some vertex of `inner` lies inside or on `outer`.
bool AnyVertexInside(const Shape& inner, const Shape& outer) {
    const std::int32_t n = UsedVertexCount(inner);
    for (std::int32_t i = 0; i < n; ++i) {
        if (PointInShape(AbsoluteVertex(inner, i), outer)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool SegmentsIntersect(const PointF& p, const PointF& q, const PointF& r, const PointF& s) {
    // Extents touch or overlap, compared strictly so that touching passes.
    if (Larger(r.x, s.x) < Smaller(p.x, q.x)) return false;
    if (Larger(p.x, q.x) < Smaller(r.x, s.x)) return false;
    if (Larger(r.y, s.y) < Smaller(p.y, q.y)) return false;
    if (Larger(p.y, q.y) < Smaller(r.y, s.y)) return false;

    // An end exactly on the other line gives a zero product and never rejects.
    if (StrictlyOneSide(p, q, r, s)) return false;
    if (StrictlyOneSide(r, s, p, q)) return false;
    return true;
}

bool ShapesIntersectDefinition(const Shape& a, const Shape& b) {
    const std::int32_t na = UsedVertexCount(a);
    const std::int32_t nb = UsedVertexCount(b);
    if (na < 3) return false;
    if (nb < 3) return false;

    // Closed box test on the stored bounds.
    if (b.BoundsMax.x < a.BoundsMin.x) return false;
    if (a.BoundsMax.x < b.BoundsMin.x) return false;
    if (b.BoundsMax.y < a.BoundsMin.y) return false;
    if (a.BoundsMax.y < b.BoundsMin.y) return false;

    // Outlines meet or cross.
    for (std::int32_t i = 0; i < na; ++i) {
        const PointF p = AbsoluteVertex(a, i);
        const PointF q = AbsoluteVertex(a, (i + 1) % na);
        for (std::int32_t j = 0; j < nb; ++j) {
            if (SegmentsIntersect(p, q, AbsoluteVertex(b, j), AbsoluteVertex(b, (j + 1) % nb))) {
                return true;
            }
        }
    }

    // Outlines apart: one shape may still lie wholly inside the other.
    return AnyVertexInside(a, b) || AnyVertexInside(b, a);
}

}  // namespace shapes
