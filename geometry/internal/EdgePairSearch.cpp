// SPDX-License-Identifier: MIT
#include "geometry/internal/EdgePairSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "geometry/ShapesIntersect.h"
#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/DiagonalExtents.h"
#include "geometry/internal/EdgeExtents.h"
#include "geometry/internal/Mechanisms.h"
#include "geometry/internal/NearPairSweep.h"
#include "geometry/internal/SegmentExtents.h"
#include "geometry/internal/TunedConstants.h"
#include "geometry/internal/WorkMeter.h"

namespace shapes {

namespace {

// True when the boxes are apart by at most `margin` on both axes, in double.
bool Within(const Extents& p, const Extents& r, double margin) {
    return !(double{r.maxX} + margin < p.minX) && !(double{p.maxX} + margin < r.minX) &&
           !(double{r.maxY} + margin < p.minY) && !(double{p.maxY} + margin < r.minY);
}

// Lemma 7: true when r and s lie on one side of the line through p and q, both farther
// than `margin` from it, the line being at least `shortest` long.
bool OneSideBeyond(const PointF& p, const PointF& q, const PointF& r, const PointF& s,
                   double margin, double shortest) {
    const double dx = double{q.x} - double{p.x};
    const double dy = double{q.y} - double{p.y};
    const double length2 = dx * dx + dy * dy;
    if (!(length2 >= shortest * shortest)) return false;
    const double hr = dx * (double{r.y} - double{p.y}) - dy * (double{r.x} - double{p.x});
    const double hs = dx * (double{s.y} - double{p.y}) - dy * (double{s.x} - double{p.x});
    const double least = std::min(std::fabs(hr), std::fabs(hs));
    return ((hr > 0 && hs > 0) || (hr < 0 && hs < 0)) && least * least > margin * margin * length2;
}

// The width plus the height of the box around both outlines' vertices.
double JointSpan(const OutlineTree& a, const OutlineTree& b) {
    const Extents both = ExtentsUnion(a.nodes[0].box, b.nodes[0].box);
    return (double{both.maxX} - double{both.minX}) + (double{both.maxY} - double{both.minY});
}

// The pair search, through the trees or through the sweep; the visitor of the sweep.
struct Search final : EdgePairVisitor {
    Search(OutlineTree& a, OutlineTree& b, const EdgeExtents& extentsB, NearEdges& near,
           WorkMeter& meter, bool stopAtMeeting, double margin, double shortest,
           std::int64_t budget, std::int64_t reserve, std::int64_t diagonalPoint,
           double diagonalMargin)
        : a(a),
          b(b),
          extentsB(extentsB),
          near(near),
          meter(meter),
          stopAtMeeting(stopAtMeeting),
          margin(margin),
          shortest(shortest),
          budget(std::min(budget - reserve, diagonalPoint)),
          deferred(budget - reserve - this->budget),
          reserve(reserve),
          overrun(kPredictedOverrun * static_cast<double>(budget)),
          diagonalMargin(diagonalMargin),
          diagonals(Finite(diagonalMargin) && HasDiagonalBoxes(a) && HasDiagonalBoxes(b)) {}

    OutlineTree& a;
    OutlineTree& b;
    const EdgeExtents& extentsB;
    NearEdges& near;
    WorkMeter& meter;  // charged the same units as the budget, node pairs and edge pairs
    bool stopAtMeeting;
    double margin;          // kCertifiedDistances rounding distances
    double shortest;        // kShortestCertifyingEdge of the joint width plus height
    std::int64_t budget;    // node pairs and edge pairs the trees may try before Stop
    std::int64_t deferred;  // the budget up to the prediction point, held back until the
                            // diagonal boxes are added
    std::int64_t reserve;   // the rest of the budget, held back until the prediction point
    double overrun;         // the predicted work that stops the trees at the prediction point
    double diagonalMargin;  // Lemma 1b's, infinite where it does not hold
    bool diagonals;         // the trees have diagonal boxes, and the search uses them
    std::int64_t nearInBoxes = 0;      // node pairs near by their boxes, once diagonals
    std::int64_t apartDiagonally = 0;  // of which the diagonal boxes told apart
    bool met = false;
    bool predicted = false;  // the prediction stopped the trees
    bool runLong = false;    // the trees stopped, by the prediction or past their budget

    // Called once `budget` falls below 0: at the prediction point, whether the trees are
    // predicted to run past `overrun` (Lemma 15), the reserve joining the budget if not;
    // past the whole budget, true. Kept out of line: inlined into NodesMeet, it cost every
    // node pair (4% more instructions on combs at angle 0, measured).
    [[gnu::noinline]] bool Stop() {
        if (deferred > 0) {
            // The trees have run long enough to pay for their diagonal boxes.
            budget += deferred;
            deferred = 0;
            AddDiagonalBoxes();
            if (budget >= 0) return false;
        }
        if (reserve > 0) {
            budget += reserve;
            reserve = 0;
            predicted = PredictedWork() > overrun;
        }
        runLong = predicted || budget < 0;
        return runLong;
    }

    static bool Finite(double margin) { return margin < std::numeric_limits<double>::infinity(); }

    void AddDiagonalBoxes() {
        if (diagonals || !Finite(diagonalMargin)) return;
        BuildDiagonalBoxes(a);
        BuildDiagonalBoxes(b);
        diagonals = true;
    }

    // Whether the diagonal boxes, where the trees have them, leave node ia of a near node
    // ib of b (Lemma 1b).
    bool DiagonallyNear(std::int32_t ia, std::int32_t ib) {
        if (!diagonals) return true;
        ++nearInBoxes;
        if (DiagonalWithin(a.diagonal[static_cast<std::size_t>(ia)],
                           b.diagonal[static_cast<std::size_t>(ib)], diagonalMargin)) {
            return true;
        }
        ++apartDiagonally;
        return false;
    }

    // Drops the diagonal boxes from both trees where they told too few node pairs apart
    // to pay for their tests in the vertex walks.
    void DropUnusedDiagonalBoxes() const {
        if (!diagonals || apartDiagonally * kDiagonalKeepShare >= nearInBoxes) return;
        for (OutlineTree* tree : {&a, &b}) {
            tree->diagonal.clear();
            tree->diagonalReach.clear();
        }
    }

    // The units LeavesMeet would count for a run of kOutlineLeafEdges edges of a, with
    // extents `boxes` (together within runBox, and within runDiagonal in the diagonal
    // coordinates), against the leaves of b's subtree at `node`.
    std::int64_t RunWork(std::int32_t node, const Extents& runBox,
                         const DiagonalExtents& runDiagonal, const Extents* boxes) const {
        const OutlineNode& nb = b.nodes[static_cast<std::size_t>(node)];
        if (!Within(runBox, nb.box, margin)) return 0;
        if (diagonals && !DiagonalWithin(runDiagonal, b.diagonal[static_cast<std::size_t>(node)],
                                         diagonalMargin)) {
            return 0;
        }
        if (nb.secondChild >= 0) {
            return RunWork(node + 1, runBox, runDiagonal, boxes) +
                   RunWork(nb.secondChild, runBox, runDiagonal, boxes);
        }
        const auto first = static_cast<std::size_t>(nb.first);
        const auto countB = static_cast<std::size_t>(nb.count);
        std::int64_t work = 0;
        for (std::int32_t i = 0; i < kOutlineLeafEdges; ++i) {
            if (!Within(boxes[i], nb.box, margin)) continue;
            // Overlapping extents stand for extents within the margin, a hair wider.
            work +=
                nb.count + kCloseCost * CountOverlaps(boxes[i], countB, &extentsB.minX[first],
                                                      &extentsB.minY[first], &extentsB.maxX[first],
                                                      &extentsB.maxY[first]);
        }
        return work;
    }

    // The trees' work on the edge pairs of the whole search, from runs of kOutlineLeafEdges
    // edges of a, one in the middle of each of as many equal stretches of its outline: each
    // edge's share is the same whichever leaf of a holds it. 0 for fewer than kSampleStretch.
    double PredictedWork() const {
        const auto na = static_cast<std::int64_t>(a.vertices.size());
        const std::int64_t runs = std::min(kSampledRuns, na / kSampleStretch);
        if (runs == 0) return 0;
        std::int64_t work = 0;
        for (std::int64_t r = 0; r < runs; ++r) {
            const std::int64_t first = (2 * r + 1) * na / (2 * runs) - kOutlineLeafEdges / 2;
            Extents boxes[kOutlineLeafEdges];
            DiagonalRange ends;
            for (std::int32_t i = 0; i < kOutlineLeafEdges; ++i) {
                const auto k = static_cast<std::int32_t>(first + i);
                const PointF& p = a.vertices[static_cast<std::size_t>(k)];
                boxes[i] = SegmentExtents(p, EdgeEnd(a, k));
                ends.Add(p);  // each edge's start; the last edge's end below
            }
            ends.Add(EdgeEnd(a, static_cast<std::int32_t>(first) + kOutlineLeafEdges - 1));
            Extents runBox = boxes[0];
            for (const Extents& box : boxes) runBox = ExtentsUnion(runBox, box);
            work += RunWork(0, runBox, ends.Widened(runBox, 0), boxes);
        }
        return static_cast<double>(work) * static_cast<double>(na) /
               static_cast<double>(runs * kOutlineLeafEdges);
    }

    bool CertainlyApart(const PointF& p, const PointF& q, const PointF& r, const PointF& s) const {
        return OneSideBeyond(p, q, r, s, margin, shortest) ||
               OneSideBeyond(r, s, p, q, margin, shortest);
    }

    // Edge i of a (from p to q, extents boxE) and edge j of b, if their boxes lie within
    // the margin: SegmentsIntersect where the extents touch (Lemma 1), the certificate or
    // the marks (Lemma 7; boxes apart by more than the margin hold edges farther apart
    // than the rounding distance). True where the search stops.
    bool Pair(std::int32_t i, const PointF& p, const PointF& q, const Extents& boxE,
              std::size_t j) {
        const Extents boxF{extentsB.minX[j], extentsB.minY[j], extentsB.maxX[j], extentsB.maxY[j]};
        if (!Within(boxE, boxF, margin)) return false;
        budget -= kCloseCost;
        const PointF& r = b.vertices[j];
        const PointF s = EdgeEnd(b, static_cast<std::int32_t>(j));
        if (ExtentsOverlap(boxE, boxF) && SegmentsIntersect(p, q, r, s)) {
            met = true;
            if (stopAtMeeting) return true;
        }
        std::uint8_t& nearE = near.a[static_cast<std::size_t>(i)];
        std::uint8_t& nearF = near.b[j];
        if (!(nearE & nearF) && !CertainlyApart(p, q, r, s)) {
            nearE = 1;
            nearF = 1;
        }
        return false;
    }

    bool Visit(std::int32_t i, std::int32_t j) override {
        const PointF& p = a.vertices[static_cast<std::size_t>(i)];
        const PointF q = EdgeEnd(a, i);
        const std::int64_t before = budget;
        const bool stop = Pair(i, p, q, SegmentExtents(p, q), static_cast<std::size_t>(j));
        return meter.Spend(kTreeTickUnits * (1 + before - budget)) || stop;
    }

    // Every pair of an edge of leafA and an edge of leafB (Pair). True where the search
    // stops, or the budget has run out.
    bool LeavesMeet(const OutlineNode& leafA, const OutlineNode& leafB) {
        const auto firstB = static_cast<std::size_t>(leafB.first);
        const auto countB = static_cast<std::size_t>(leafB.count);
        // The edges of leafB within the margin of leafA's box, one bit each: an edge of
        // leafA can be within the margin of no other (its extents lie in that box).
        static_assert(kOutlineLeafEdges <= 32, "one bit per edge of a leaf");
        std::uint32_t edgesNearA = 0;
        const std::int64_t before = budget;
        for (std::size_t j = 0; j < countB; ++j) {
            const std::size_t f = firstB + j;
            const Extents boxF{extentsB.minX[f], extentsB.minY[f], extentsB.maxX[f],
                               extentsB.maxY[f]};
            edgesNearA |= static_cast<std::uint32_t>(Within(leafA.box, boxF, margin)) << j;
        }
        for (std::int32_t i = leafA.first; i < leafA.first + leafA.count; ++i) {
            const PointF& p = a.vertices[static_cast<std::size_t>(i)];
            const PointF q = EdgeEnd(a, i);
            const Extents boxE = SegmentExtents(p, q);
            if (!Within(boxE, leafB.box, margin)) continue;
            budget -= static_cast<std::int64_t>(countB);
            for (std::uint32_t bits = edgesNearA; bits != 0; bits &= bits - 1) {
                if (Pair(i, p, q, boxE,
                         firstB + static_cast<std::size_t>(std::countr_zero(bits)))) {
                    return true;
                }
            }
        }
        if (meter.Spend(kTreeTickUnits * (before - budget))) return true;
        return budget < 0 && Stop();
    }

    // The node pairs from (ia, ib) down, in preorder, as a recursion would go: their
    // order spends the budget and finds the marks the same way. A stack of the second
    // halves of split pairs spares a call per pair; each split takes one of the at most
    // kMostBoxLevels levels of either tree on the way down.
    bool NodesMeet(std::int32_t ia, std::int32_t ib) {
        struct NodePair {
            std::int32_t a;
            std::int32_t b;
        };
        NodePair secondHalves[2 * kMostBoxLevels];
        int pending = 0;
        for (;;) {
            if (--budget < 0 && Stop()) return true;
            if (meter.Spend(kTreeTickUnits)) return true;
            const OutlineNode& na = a.nodes[static_cast<std::size_t>(ia)];
            const OutlineNode& nb = b.nodes[static_cast<std::size_t>(ib)];
            if (Within(na.box, nb.box, margin) && DiagonallyNear(ia, ib)) {
                const bool leafA = na.secondChild < 0;
                const bool leafB = nb.secondChild < 0;
                if (leafA && leafB) {
                    if (LeavesMeet(na, nb)) return true;
                } else if (leafB || (!leafA && na.count >= nb.count)) {
                    // Split the node with more edges, so both sides shrink at a similar pace.
                    secondHalves[pending++] = {na.secondChild, ib};
                    ++ia;
                    continue;
                } else {
                    secondHalves[pending++] = {ia, nb.secondChild};
                    ++ib;
                    continue;
                }
            }
            if (pending == 0) return false;
            --pending;
            ia = secondHalves[pending].a;
            ib = secondHalves[pending].b;
        }
    }
};

// Lemma 1b's margin for diagonal boxes: nodes farther apart hold no pair that
// SegmentsIntersect calls meeting (Lemma 14, which needs a joint width plus height of at
// least kSweepSmallestSpan) and no pair within the rounding distance. Infinite below that
// span, where the trees add no diagonal boxes.
double DiagonalMargin(const OutlineTree& a, const OutlineTree& b, double span) {
    if (!kDiagonalBoxes || !(span >= kSweepSmallestSpan)) {
        return std::numeric_limits<double>::infinity();
    }
    const Extents both = ExtentsUnion(a.nodes[0].box, b.nodes[0].box);
    return kMeetingReachShare * span + kDiagonalMagnitudeShare * LargestMagnitudeSum(both);
}

// The trees' budget for outlines of n vertices in all and joint width plus height `span`:
// kTreeWorkPerPass x n x log2(n), or no limit where the sweep may not take over (Lemma 14
// needs a span of at least kSweepSmallestSpan) or, unless forced, would cost more than the
// trees (below kSweepSmallestVertexCount).
std::int64_t TreeBudget(std::int64_t n, double span, PairSweep sweep) {
    constexpr std::int64_t kNoTreeBudget = std::numeric_limits<std::int64_t>::max();
    if (!kSweepTakesOver || sweep == PairSweep::Never || !(span >= kSweepSmallestSpan)) {
        return kNoTreeBudget;
    }
    if (sweep == PairSweep::Always) return 0;
    if (n < kSweepSmallestVertexCount) return kNoTreeBudget;
    return kTreeWorkPerPass * n * std::bit_width(static_cast<std::uint64_t>(n));
}

// The budget held back until the trees' work is predicted: all but a
// kPredictionShare-th of a budget that the sweep may end, none where it may not (Lemma 15).
std::int64_t PredictionReserve(std::int64_t budget) {
    if (budget == std::numeric_limits<std::int64_t>::max()) return 0;
    return budget - budget / kPredictionShare;
}

}  // namespace


double RoundingDistance(const OutlineTree& a, const OutlineTree& b) {
    return RoundingDistanceOf(JointSpan(a, b));
}

bool SearchEdgePairs(OutlineTree& a, OutlineTree& b, NearEdges& near, PairSearch mode,
                     WorkMeter& meter, PairSweep sweep) {
    near.a.assign(a.vertices.size(), 0);
    near.b.assign(b.vertices.size(), 0);
    near.swept = false;
    near.predicted = false;
    if (a.nodes.empty() || b.nodes.empty()) {
        return false;
    }
    EdgeExtents& extents = ThreadExtents();
    CollectExtents(b, extents);
    const double span = JointSpan(a, b);
    const auto n = static_cast<std::int64_t>(a.vertices.size() + b.vertices.size());
    const std::int64_t budget = TreeBudget(n, span, sweep);
    Search search{a,
                  b,
                  extents,
                  near,
                  meter,
                  mode == PairSearch::UntilFirstMeeting,
                  kCertifiedDistances * RoundingDistanceOf(span),
                  kShortestCertifyingEdge * span,
                  budget,
                  PredictionReserve(budget),
                  kDiagonalWorkPerVertex * n,
                  DiagonalMargin(a, b, span)};
    search.NodesMeet(0, 0);
    if (meter.Decided()) return true;  // the definition ended the call
    search.DropUnusedDiagonalBoxes();
    if (!search.runLong) {
        return search.met;
    }
    // The trees ran long, or were predicted to: the sweep visits every pair that can meet
    // or need a mark (Lemmas 14 and 15), and the marks start again.
    std::fill(near.a.begin(), near.a.end(), 0);
    std::fill(near.b.begin(), near.b.end(), 0);
    near.swept = true;
    near.predicted = search.predicted;
    search.met = false;
    if (SweepNearPairs(a.vertices, b.vertices, kMeetingReachShare * span, search, meter) &&
        meter.Decided()) {
        return true;
    }
    return search.met;
}

}  // namespace shapes
