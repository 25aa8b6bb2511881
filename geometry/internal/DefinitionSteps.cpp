// SPDX-License-Identifier: MIT
#include "geometry/internal/DefinitionSteps.h"

#include "geometry/PointInShape.h"
#include "geometry/ShapesIntersect.h"
#include "geometry/internal/TunedConstants.h"

namespace shapes {

DefinitionSteps::DefinitionSteps(const Shape& a, const Shape& b)
    : a_(a), b_(b), na_(UsedVertexCount(a)), nb_(UsedVertexCount(b)) {
    // Leaves both counts at least 3 in every later stage, so the wrap-around remainders in Pairs
    // never divide by zero.
    if (na_ < 3 || nb_ < 3) {
        Decide(false);
        return;
    }
    // The closed box test on the stored bounds.
    if (b.BoundsMax.x < a.BoundsMin.x || a.BoundsMax.x < b.BoundsMin.x ||
        b.BoundsMax.y < a.BoundsMin.y || a.BoundsMax.y < b.BoundsMin.y) {
        // The comparisons are strict, so boxes that merely share an edge or corner go on to the
        // pair stage.
        Decide(false);
    }
}

void DefinitionSteps::Decide(bool answer) {
    answer_ = answer;
    stage_ = Stage::Decided;
}

bool DefinitionSteps::Advance(WorkUnits units) {
    // An absolute target on the running total, so one budget carries across stage changes within a
    // call.
    const WorkUnits until = spent_ + units;
    while (stage_ != Stage::Decided && spent_ < until) {
        switch (stage_) {
            case Stage::Pairs: Pairs(until); break;
            case Stage::VerticesOfA: Vertices(a_, b_, Stage::VerticesOfB, until); break;
            case Stage::VerticesOfB: Vertices(b_, a_, Stage::Decided, until); break;
            case Stage::Decided: break;
        }
    }
    return Decided();
}

void DefinitionSteps::Finish() {
    while (!Advance(kWorkUnitsUnlimited)) {
    }
}

void DefinitionSteps::SkipPairs() {
    if (stage_ != Stage::Pairs) return;
    // Pairs left: the rows from i_ on, less the j_ already taken in the current row. With na_ = 4,
    // nb_ = 5, i_ = 1, j_ = 2 that is 3 * 5 - 2 = 13. Widening na_ first keeps the product in 64
    // bits.
    spent_ += kDefinitionPairUnits * ((WorkUnits{na_} - i_) * nb_ - j_);
    i_ = 0;
    j_ = 0;
    stage_ = Stage::VerticesOfA;
}

void DefinitionSteps::Pairs(WorkUnits until) {
    // j_ is reset only on moving to the next edge of a, so a resumed call continues mid-row.
    for (; i_ < na_; ++i_, j_ = 0) {
        const PointF p = AbsoluteVertex(a_, i_);
        const PointF q = AbsoluteVertex(a_, (i_ + 1) % na_);
        for (; j_ < nb_; ++j_) {
            // Checked before the pair is charged or tested, so the pair at (i_, j_) is the first
            // one taken on resuming.
            if (spent_ >= until) return;
            spent_ += kDefinitionPairUnits;
            if (SegmentsIntersect(p, q, AbsoluteVertex(b_, j_),
                                  AbsoluteVertex(b_, (j_ + 1) % nb_))) {
                Decide(true);
                return;
            }
        }
    }
    // The vertex stages reuse i_ as their index and need it to start at zero.
    i_ = 0;
    stage_ = Stage::VerticesOfA;
}

bool DefinitionSteps::VertexInside(const Shape& inner, std::int32_t index, const Shape& outer) {
    const PointF point = AbsoluteVertex(inner, index);
    // PointInShape's own box test comes first and answers at once outside the box.
    const bool inBox = point.x >= outer.BoundsMin.x && point.y >= outer.BoundsMin.y &&
                       point.x <= outer.BoundsMax.x && point.y <= outer.BoundsMax.y;
    // Charged as a whole before the call, so spent_ can pass the target by up to one vertex's
    // cost.
    spent_ += inBox ? kPointInShapeEdgeUnits * UsedVertexCount(outer) : kDefinitionPairUnits;
    return PointInShape(point, outer);
}

void DefinitionSteps::Vertices(const Shape& inner, const Shape& outer, Stage next,
                               WorkUnits until) {
    const std::int32_t n = UsedVertexCount(inner);
    for (; i_ < n; ++i_) {
        if (spent_ >= until) return;
        if (VertexInside(inner, i_, outer)) {
            Decide(true);
            return;
        }
    }
    i_ = 0;
    // After the second vertex pass nothing has met, so the answer is settled as false.
    if (next == Stage::Decided) {
        Decide(false);
    } else {
        stage_ = next;
    }
}

}  // namespace shapes
