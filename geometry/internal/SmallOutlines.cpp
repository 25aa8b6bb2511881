// SPDX-License-Identifier: MIT
#include "geometry/internal/SmallOutlines.h"

#include <algorithm>

#include "geometry/ShapesIntersect.h"
#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/EdgeExtents.h"
#include "geometry/internal/FarCharge.h"
#include "geometry/internal/NearEdgeRule.h"
#include "geometry/internal/TunedConstants.h"
#include "geometry/internal/VertexVerdict.h"
#include "geometry/internal/WindingSumBound.h"

namespace shapes {

// Lemma 13: every pair, skipping only pairs whose extents lie apart (Lemma 1).
bool AnyEdgePairIntersectsByEveryPair(const OutlineTree& a, const OutlineTree& b) {
    const auto na = static_cast<std::int32_t>(a.vertices.size());
    // An edge of b whose extents miss the box of a's vertices misses every edge of a.
    EdgeExtents& extents = ThreadExtents();
    CollectExtentsMeeting(b, EdgeRunBox(a, 0, na), extents);
    const std::size_t nb = extents.edge.size();
    const auto overlaps = [&](const Extents& box) {
        return CountOverlaps(box, nb, extents.minX.data(), extents.minY.data(), extents.maxX.data(),
                             extents.maxY.data()) != 0;
    };
    // Most edges of a small outline miss every edge of the other: one pass of branchless
    // counts, for a run of edges and then for each edge of a run that meets something,
    // spares the loop below for them.
    for (std::int32_t first = 0; first < na; first += kOutlineLeafEdges) {
        const std::int32_t count = std::min(kOutlineLeafEdges, na - first);
        if (!overlaps(EdgeRunBox(a, first, count))) continue;
        for (std::int32_t i = first; i < first + count; ++i) {
            const PointF& p = a.vertices[static_cast<std::size_t>(i)];
            const PointF q = EdgeEnd(a, i);
            const Extents boxE = SegmentExtents(p, q);
            if (!overlaps(boxE)) continue;
            for (std::size_t j = 0; j < nb; ++j) {
                const Extents boxF{extents.minX[j], extents.minY[j], extents.maxX[j],
                                   extents.maxY[j]};
                const std::int32_t k = extents.edge[j];
                if (ExtentsOverlap(boxE, boxF) &&
                    SegmentsIntersect(p, q, b.vertices[static_cast<std::size_t>(k)],
                                      EdgeEnd(b, k))) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Lemma 13: every edge examined, or passed with a run of them whose reach misses the
// vertex or that lies far from it, the winding number counted on the way, N = n.
bool AnyVertexInsideByEveryEdge(const OutlineTree& inner, const Shape& outer,
                                OutlineTree& outerVertices) {
    const auto n = static_cast<std::int32_t>(outerVertices.vertices.size());
    if (n < 3 || n != UsedVertexCount(outer)) {
        return AnyVertexByPointInShape(inner, outer);
    }
    const PointF* vertices = outerVertices.vertices.data();
    const std::vector<OutlineNode>& runs = outerVertices.runs;
    // The verdict of a vertex with winding number 0 and nothing measured, the usual case,
    // worked out once.
    const ProvenContainment clearOutside = WindingSumVerdict(0, n, n, 0);
    // And with runs charged as far, which take kFarBudget together.
    const ProvenContainment farOutside = WindingSumVerdict(0, n, n, kFarBudget);
    const double farReach2 = n * (kFarGuardError / kFarBudget);
    for (const PointF& point : inner.vertices) {
        if (!InStoredBox(point, outer)) continue;
        if (runs.empty()) CollectEdgeRuns(outerVertices);
        double measured = 0;
        bool far = false;
        std::int32_t winding = 0;
        for (const OutlineNode& run : runs) {
            const bool plain = OutsideBox(point, run.reach);
            if (plain || FarFromRun(point, run.box, farReach2)) {
                // Every edge of the run is plain, or charged as far, and the run adds to W
                // only where it lies right of the vertex: the difference of its ends' sides.
                far = far || !plain;
                if (run.box.minX > point.x) {
                    const PointF end = EdgeEnd(outerVertices, run.first + run.count - 1);
                    winding += UpperSide(SubtractPoints(end, point)) -
                               UpperSide(SubtractPoints(vertices[run.first], point));
                }
                continue;
            }
            PointF from = SubtractPoints(vertices[run.first], point);
            for (std::int32_t k = run.first; k < run.first + run.count; ++k) {
                const PointF to = SubtractPoints(vertices[k + 1 == n ? 0 : k + 1], point);
                // A dot product above kGuardRoom makes the edge plain (Lemma 3) whatever
                // its cross product; the near-edge rule looks at the others.
                if (!(ExactDot(from, to) > kGuardRoom) && !ExamineEdge(from, to, measured)) {
                    return true;  // on the border
                }
                // Only an edge from one side of the x axis to the other adds to W (Lemma 5).
                if (UpperSide(from) != UpperSide(to)) {
                    winding += Crossing(from, to, ExactCross(from, to));
                }
                from = to;
            }
        }
        const ProvenContainment proven =
            winding != 0 || measured != 0
                ? WindingSumVerdict(winding, n, n, far ? measured + kFarBudget : measured)
                : (far ? farOutside : clearOutside);
        if (Decide(proven, point, outer)) return true;
    }
    return false;
}

}  // namespace shapes
