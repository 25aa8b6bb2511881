// SPDX-License-Identifier: MIT
#pragma once

// An exact closed test, in integer arithmetic, of the kernel's three questions: do two
// closed segments meet, does a closed nonzero-winding region contain a point, do two
// such regions share a point.
//
// On integer shapes within +-kExactLimit (Position included) with at most
// kExactMostVertices vertices, the float kernel must give the same answers:
//  - Sums and differences of coordinates are integers below 2^12, and each cross or dot
//    product of two differences is an integer below 2 * 2^22 = 2^23 < 2^24: every
//    AddPoints, SubtractPoints, CrossProduct and DotProduct result is exact in float.
//  - SegmentsIntersect tests the sign of d1 * d2 rounded to float. Both factors are
//    integers, so a nonzero product is at least 1 and rounding keeps its sign: the side
//    tests and the extent comparisons are exactly the integer ones.
//  - SignedAngle's guard |b| <= 0.001 cannot misjudge a direction: b is an integer dot
//    product, so the guard is taken only for b == 0, where the true angle is exactly
//    +-pi/2 (a != 0), or the point is a vertex (a == b == 0), which PointInShape's border
//    rule (c == 0 and d <= 0) has already answered. Every other term is atan in double
//    with pi taken as 3.1415926535, within 1e-9 of the true angle.
//  - The float angle sum is rounded after each of at most kExactMostVertices additions;
//    its partial sums stay below kExactMostVertices * pi < 2^8, so each rounding errs by
//    less than 2^-16 and the sum by less than kExactMostVertices * 2^-16 < 0.001. It is
//    thus within 0.001 of 2 pi w for the winding number w, and |sum| > 0.1 decides
//    w != 0 exactly.
// So there PointInShape is "on the outline, or nonzero winding", and ShapesIntersect is
// "outlines meet, or a vertex of one lies in the other", which for closed regions is the
// same as "the regions share a point".

#include <cstdint>
#include <vector>

// Inputs within which the float kernel is exact (see above): absolute coordinates and
// Position within +-kExactLimit, at most kExactMostVertices vertices.
inline constexpr int kExactLimit = 1024;
inline constexpr int kExactMostVertices = 48;

struct IntPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

inline std::int64_t Cross(IntPoint o, IntPoint a, IntPoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

inline std::int64_t Dot(IntPoint o, IntPoint a, IntPoint b) {
    return (a.x - o.x) * (b.x - o.x) + (a.y - o.y) * (b.y - o.y);
}

// Closed segment ab contains p.
inline bool OnSegment(IntPoint p, IntPoint a, IntPoint b) {
    return Cross(p, a, b) == 0 && Dot(p, a, b) <= 0;
}

inline int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

// The closed segments pq and rs share a point.
inline bool ExactSegmentsMeet(IntPoint p, IntPoint q, IntPoint r, IntPoint s) {
    const int o1 = Sign(Cross(p, q, r));
    const int o2 = Sign(Cross(p, q, s));
    const int o3 = Sign(Cross(r, s, p));
    const int o4 = Sign(Cross(r, s, q));
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;
    return OnSegment(r, p, q) || OnSegment(s, p, q) || OnSegment(p, r, s) || OnSegment(q, r, s);
}

// Winding number of the closed outline around p, which must not lie on it: signed
// crossings of the rightward ray from p, counting an edge's lower end in and its upper
// end out.
inline int WindingNumber(IntPoint p, const std::vector<IntPoint>& outline) {
    int winding = 0;
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        const IntPoint a = outline[k];
        const IntPoint b = outline[(k + 1) % n];
        if (a.y <= p.y) {
            if (b.y > p.y && Cross(a, b, p) > 0) ++winding;
        } else if (b.y <= p.y && Cross(a, b, p) < 0) {
            --winding;
        }
    }
    return winding;
}

// The closed nonzero-winding region of the outline contains p. Fewer than three
// vertices make no region.
inline bool ExactContains(IntPoint p, const std::vector<IntPoint>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (OnSegment(p, outline[k], outline[(k + 1) % n])) return true;
    }
    return WindingNumber(p, outline) != 0;
}

inline bool ExactShapesMeet(const std::vector<IntPoint>& a, const std::vector<IntPoint>& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (ExactSegmentsMeet(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) {
                return true;
            }
        }
    }
    for (const IntPoint& v : a) {
        if (ExactContains(v, b)) return true;
    }
    for (const IntPoint& v : b) {
        if (ExactContains(v, a)) return true;
    }
    return false;
}
