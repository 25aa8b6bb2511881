// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/PointF.h"
#include "geometry/internal/SegmentExtents.h"

namespace shapes {

// Upper bounds on how many edges of an outline a vertical, a horizontal or a diagonal
// line meets, the N of Lemma 8 (docs/intersection-argument.md, Lemma 11), in constant time
// per query after one linear pass per axis: each edge's extent along the axis is counted
// into one of n / 8 buckets, and the count for a line is taken over whole buckets. The
// diagonal lines, along x + y and y - x, serve outlines whose edges run diagonally, which
// the axis lines cross many times.
class CrossingBound {
public:
    // Takes the closed outline through `vertices`, which must outlive the queries, and
    // the box of those vertices; each axis is counted at its first query. Keeps its
    // storage.
    void Reset(const std::vector<PointF>& vertices, const Extents& box);

    // For every point of `box`: at least the number of edges whose closed x extent holds
    // the point's x, or whose closed y extent holds its y. The bound in x alone where it
    // is at most `enough`, else the smaller of the two.
    std::int32_t AtMost(const Extents& box, std::int32_t enough);

    // For every point P of `box`: at least the number of edges of P's float vector polygon
    // (Lemma 8) that meet one of the two diagonal lines through P; the smaller count.
    std::int32_t AlongDiagonals(const Extents& box);

private:
    // Buckets along one axis, in float for x and y and in double for the diagonals.
    template <typename Real>
    struct Axis {
        bool built = false;
        Real origin = 0;
        Real scale = 0;
        Real last = 0;                         // the last bucket
        std::vector<std::int32_t> startsUpTo;  // [j]: edges whose lower end's bucket is <= j
        std::vector<std::int32_t> endsBelow;   // [j]: edges whose upper end's bucket is < j
        std::int32_t Bucket(Real v) const;
        std::int32_t Meeting(Real lo, Real hi) const;
        // Spans [lo, hi] with one bucket per kEdgesPerBucket of the n edges.
        void Span(double lo, double hi, std::size_t n);
        // Counts the closed outline's edges from the buckets of its n vertices.
        void CountEdges(const std::int32_t* bucket, std::size_t n);
    };
    // Buckets vertex k by coordinate(k) and counts the edges into `axis`.
    template <typename Real, typename Coordinate>
    void CountEdgesBy(Axis<Real>& axis, const Coordinate& coordinate);
    void BuildAxis(bool alongX, Axis<float>& axis);
    void BuildDiagonal(bool sum, Axis<double>& axis);
    std::int32_t AlongDiagonal(bool sum, const Extents& box, double slack);

    const std::vector<PointF>* vertices_ = nullptr;
    Extents box_;
    std::vector<double> coordinates_;    // each vertex's diagonal coordinate, while one is built
    std::vector<std::int32_t> buckets_;  // each vertex's bucket, while an axis is built
    Axis<float> x_;
    Axis<float> y_;
    Axis<double> sum_;         // along x + y
    Axis<double> difference_;  // along y - x
};

}  // namespace shapes
