// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "geometry/internal/NearEdgeRule.h"
#include "geometry/internal/OutlineTree.h"

namespace shapes {

// The outer edges' discs, read through plain pointers so that a loop over edges keeps
// them in registers; each block of kDiscBlockEdges edges is filled when an edge of it is
// first examined (FillDiscBlock), as most calls examine few of the edges.
struct EdgeDiscs {
    OutlineTree* outer;
    const PointF* vertices;
    const double* x;
    const double* y;
    const double* radius2;
    const double* inner2;
    const std::uint8_t* filled;
    std::int32_t n;

    explicit EdgeDiscs(OutlineTree& outer)
        : outer(&outer),
          vertices(outer.vertices.data()),
          x(outer.discX.data()),
          y(outer.discY.data()),
          radius2(outer.discRadius2.data()),
          inner2(outer.discInner2.data()),
          filled(outer.discsFilled.data()),
          n(static_cast<std::int32_t>(outer.vertices.size())) {}

    // Outside edge k's disc (Lemma 2b), or deep inside it (Lemma 2c, the point being
    // clear), the edge is plain; else the near-edge rule looks at it (Lemmas 3 and 4).
    // False on a border hit. `px` and `py` are the point's coordinates in double, formed
    // once for a loop over edges rather than again in each pass.
    bool Examine(std::int32_t k, const PointF& point, double px, double py,
                 double& measured) const {
        if (filled[k / kDiscBlockEdges] == 0) [[unlikely]] {
            FillDiscBlock(*outer, k / kDiscBlockEdges);
        }
        const double dx = px - x[k];
        const double dy = py - y[k];
        const double d2 = dx * dx + dy * dy;
        if (d2 > radius2[k] || d2 < inner2[k]) [[likely]] {
            return true;
        }
        return ExamineEdge(SubtractPoints(vertices[k], point),
                           SubtractPoints(vertices[k + 1 == n ? 0 : k + 1], point), measured);
    }
};

}  // namespace shapes
