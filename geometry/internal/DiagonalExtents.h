// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

#include "geometry/PointF.h"
#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/SegmentExtents.h"

namespace shapes {

// A box in the diagonal coordinates u = x + y and v = y - x, the axes turned by 45
// degrees: a run of edges along a diagonal has a thin diagonal box where its axis-aligned
// box is square, so that the two boxes together (an octagon) tell apart runs that lie
// close together across a diagonal (docs/intersection-argument.md, Lemma 1b). The box
// holds the exact u and v of every point it was made from.
struct DiagonalExtents {
    float minU = 0.0f;
    float minV = 0.0f;
    float maxU = 0.0f;
    float maxV = 0.0f;
};

// The largest |x| + |y| of a point in `box`, in double.
inline double LargestMagnitudeSum(const Extents& box) {
    const Magnitudes largest = LargestMagnitudes(box);
    return largest.x + largest.y;
}

// The diagonal coordinates of points, gathered in float, then rounded outward to a box.
class DiagonalRange {
public:
    void Add(const PointF& p) {
        const float u = p.x + p.y;
        const float v = p.y - p.x;
        minU_ = u < minU_ ? u : minU_;
        maxU_ = u > maxU_ ? u : maxU_;
        minV_ = v < minV_ ? v : minV_;
        maxV_ = v > maxV_ ? v : maxV_;
    }

    // The box around the points added (at least one), which lie in `box`, widened on every
    // side by `widen` (>= 0). Each u and v added lies within 2^-24 (|x| + |y|) of its exact
    // value, or 2^-149 where it is subnormal; a slack of kDiagonalCoordinateSlack of the
    // largest |x| + |y| in `box` plus `widen`, and kSubnormalFloor, covers that, the
    // arithmetic in double below and the rounding of the sides to float (Lemma 1b).
    DiagonalExtents Widened(const Extents& box, double widen) const {
        const double out =
            widen + kDiagonalCoordinateSlack * (LargestMagnitudeSum(box) + widen) + kSubnormalFloor;
        return {static_cast<float>(minU_ - out), static_cast<float>(minV_ - out),
                static_cast<float>(maxU_ + out), static_cast<float>(maxV_ + out)};
    }

private:
    float minU_ = INFINITY;
    float minV_ = INFINITY;
    float maxU_ = -INFINITY;
    float maxV_ = -INFINITY;
};

// The smallest box holding both.
inline DiagonalExtents DiagonalUnion(const DiagonalExtents& p, const DiagonalExtents& r) {
    return {p.minU < r.minU ? p.minU : r.minU, p.minV < r.minV ? p.minV : r.minV,
            p.maxU > r.maxU ? p.maxU : r.maxU, p.maxV > r.maxV ? p.maxV : r.maxV};
}

// True where the exact u or v of `p` lies strictly outside the box. Each is formed in
// double; rounding is monotone and the sides are floats, so a rounded u below minU means
// the exact u lies below it too, and likewise on every side.
inline bool OutsideDiagonal(const PointF& p, const DiagonalExtents& box) {
    const double u = double{p.x} + double{p.y};
    const double v = double{p.y} - double{p.x};
    return u < box.minU || u > box.maxU || v < box.minV || v > box.maxV;
}

// True unless the boxes lie strictly apart in u or in v.
inline bool DiagonalOverlap(const DiagonalExtents& p, const DiagonalExtents& r) {
    return !(r.maxU < p.minU) && !(p.maxU < r.minU) && !(r.maxV < p.minV) && !(p.maxV < r.minV);
}

// True unless the boxes lie apart by more than `margin` in u or in v, in double.
inline bool DiagonalWithin(const DiagonalExtents& p, const DiagonalExtents& r, double margin) {
    return !(double{r.maxU} + margin < p.minU) && !(double{p.maxU} + margin < r.minU) &&
           !(double{r.maxV} + margin < p.minV) && !(double{p.maxV} + margin < r.minV);
}

}  // namespace shapes
