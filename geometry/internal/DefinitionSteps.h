// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "geometry/Shape.h"

namespace shapes {

// Work units, the currency in which ShapesIntersect weighs its own work against the
// definition's: about a nanosecond, a quarter of one pair of the definition's loop
// (kDefinitionPairUnits). The weights of the steps are measured (geometry/TunedConstants.h).
using WorkUnits = std::int64_t;

// More work units than any call can spend.
inline constexpr WorkUnits kWorkUnitsUnlimited = WorkUnits{1} << 62;

// ShapesIntersectDefinition taken in steps, in its own order (counts, boxes, every edge
// pair, every vertex of a in b, every vertex of b in a), so that it can be run a piece at
// a time beside the accelerated test and finish the call wherever it decides first. Holds
// references to both shapes, which must outlive it and stay unchanged.
class DefinitionSteps {
public:
    DefinitionSteps(const Shape& a, const Shape& b);

    // Runs on from where the last call stopped until at least `units` more work units are
    // spent or the definition has decided; true once it has decided (Answer holds then).
    bool Advance(WorkUnits units);

    // Runs on until the definition has decided.
    void Finish();

    // Passes over the rest of the edge pairs, crediting their units, where every pair is
    // known not to intersect (the accelerated search found none): the definition's answer
    // is the same, and the pairs are work it would have done.
    void SkipPairs();

    bool Decided() const { return stage_ == Stage::Decided; }
    // ShapesIntersectDefinition(a, b), once Decided.
    bool Answer() const { return answer_; }
    // The work units spent so far.
    WorkUnits Spent() const { return spent_; }

private:
    enum class Stage { Pairs, VerticesOfA, VerticesOfB, Decided };

    void Decide(bool answer);
    // One PointInShape call of the vertex stages: its answer, and its units spent.
    bool VertexInside(const Shape& inner, std::int32_t index, const Shape& outer);
    void Pairs(WorkUnits until);
    void Vertices(const Shape& inner, const Shape& outer, Stage next, WorkUnits until);

    const Shape& a_;
    const Shape& b_;
    std::int32_t na_ = 0;
    std::int32_t nb_ = 0;
    Stage stage_ = Stage::Pairs;
    bool answer_ = false;
    std::int32_t i_ = 0;  // the edge of a, or the vertex of the inner shape, to take next
    std::int32_t j_ = 0;  // the edge of b to pair with edge i_ next
    WorkUnits spent_ = 0;
};

}  // namespace shapes
