// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

#include "geometry/PointF.h"

namespace shapes {

// A closed, axis-aligned box in surface pixels: the extents of a segment, or of a run
// of edges.
struct Extents {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

// The extents SegmentsIntersect compares first: for two numbers u and v the smaller is
// u if u < v, else v, and the larger u if u > v, else v, with p as u. Every box of
// edges in the kernel is made of these, so that a box test repeats that first test
// (docs/intersection-argument.md, Lemma 1).
inline Extents SegmentExtents(const PointF& p, const PointF& q) {
    return {p.x < q.x ? p.x : q.x, p.y < q.y ? p.y : q.y, p.x > q.x ? p.x : q.x,
            p.y > q.y ? p.y : q.y};
}

// True unless the boxes lie strictly apart on an axis: boxes that only touch overlap,
// the strictness of SegmentsIntersect's extent test.
inline bool ExtentsOverlap(const Extents& p, const Extents& r) {
    return !(r.maxX < p.minX) && !(p.maxX < r.minX) && !(r.maxY < p.minY) && !(p.maxY < r.minY);
}

// The largest |x| and the largest |y| of the points of a box, in double.
struct Magnitudes {
    double x = 0;
    double y = 0;
};
inline Magnitudes LargestMagnitudes(const Extents& box) {
    const double x = std::fabs(double{box.minX}) > std::fabs(double{box.maxX})
                         ? std::fabs(double{box.minX})
                         : std::fabs(double{box.maxX});
    const double y = std::fabs(double{box.minY}) > std::fabs(double{box.maxY})
                         ? std::fabs(double{box.minY})
                         : std::fabs(double{box.maxY});
    return {x, y};
}

// The smallest box holding both.
inline Extents ExtentsUnion(const Extents& p, const Extents& r) {
    return {p.minX < r.minX ? p.minX : r.minX, p.minY < r.minY ? p.minY : r.minY,
            p.maxX > r.maxX ? p.maxX : r.maxX, p.maxY > r.maxY ? p.maxY : r.maxY};
}

}  // namespace shapes
