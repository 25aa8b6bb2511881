// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/PointF.h"
#include "geometry/SegmentExtents.h"

namespace shapes {

// Upper bounds on how many edges of an outline a vertical or a horizontal line meets,
// the N of Lemma 8 (docs/intersection-argument.md, Lemma 11), in constant time per
// query after one linear pass: each edge's x (and y) extent is counted into one of n / 8
// buckets, and the count for a line is taken over whole buckets.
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

private:
    struct Axis {
        float origin = 0;
        float scale = 0;
        float last = 0;                        // the last bucket
        std::vector<std::int32_t> startsUpTo;  // [j]: edges whose lower end's bucket is <= j
        std::vector<std::int32_t> endsBelow;   // [j]: edges whose upper end's bucket is < j
        std::int32_t Bucket(float v) const;
        std::int32_t Meeting(float lo, float hi) const;
    };
    void BuildAxis(bool alongX, Axis& axis);

    const std::vector<PointF>* vertices_ = nullptr;
    Extents box_;
    bool builtX_ = false;
    bool builtY_ = false;
    std::vector<std::int32_t> buckets_;  // each vertex's bucket, while an axis is built
    Axis x_;
    Axis y_;
};

}  // namespace shapes
