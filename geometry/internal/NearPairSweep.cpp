// SPDX-License-Identifier: MIT
#include "geometry/internal/NearPairSweep.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory_resource>
#include <queue>
#include <set>
#include <utility>

#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/KeySort.h"
#include "geometry/internal/SnappedOutlines.h"
#include "geometry/internal/TunedConstants.h"

namespace shapes {

namespace {

// Bentley and Ottmann's sweep over the edges of both outlines, with a window at each
// vertex: every pair of segments through one event point, and every segment that passes
// within `window` of a vertex along the sweep line, is visited (Lemma 15).
// Keeps its storage from run to run.
class Sweep {
public:
    Sweep() = default;
    // The status's order refers to this object.
    Sweep(const Sweep&) = delete;
    Sweep& operator=(const Sweep&) = delete;

    // The x sweep, or with `swapAxes` the y sweep, which needs only the segments running
    // along y more than along x (Lemma 15). True as soon as a visit is.
    bool Run(const Snapped& snapped, bool swapAxes, std::int64_t window, EdgePairVisitor& visitor,
             WorkMeter& meter) {
        snapped_ = &snapped;
        window_ = window;
        visitor_ = &visitor;
        meter_ = &meter;
        // Crossings cost time and, in the status's buffer, memory; past a few per vertex
        // (self-crossing outlines such as star polygons have a quadratic number) the sweep
        // leaves the call to the definition, which needs neither.
        crossingsLeft_ = meter.Metered() ? kCrossingsPerVertex * std::ssize(snapped.vertices)
                                         : std::numeric_limits<std::int64_t>::max();
        Build(swapAxes);
        // The status's nodes come from one buffer kept from run to run, about three per
        // segment, and are all given back when the run ends.
        arena_.resize(std::max(arena_.size(), 128 * segments_.size()));
        std::pmr::monotonic_buffer_resource nodes(arena_.data(), arena_.size());
        std::pmr::set<std::int32_t, Order> status(Order{this}, &nodes);
        status_ = &status;
        const bool stopped = Events();
        status_ = nullptr;
        crossings_ = {};
        meter_ = nullptr;
        return stopped;
    }

private:
    // Every event point in order, until a visit stops the sweep.
    bool Events() {
        std::size_t next = 0;
        while (next < events_.size() || !crossings_.empty()) {
            SweepPoint q =
                next < events_.size() ? At(VertexAt(events_[next].vertex)) : crossings_.top();
            if (!crossings_.empty() && Before(crossings_.top(), q)) q = crossings_.top();
            while (!crossings_.empty() && SamePoint(crossings_.top(), q)) crossings_.pop();
            starts_.clear();
            vertices_.clear();
            const bool atVertex =
                next < events_.size() && SamePoint(At(VertexAt(events_[next].vertex)), q);
            for (const std::uint64_t key = atVertex ? events_[next].key : 0;
                 atVertex && next < events_.size() && events_[next].key == key; ++next) {
                const std::int32_t v = events_[next].vertex;
                vertices_.push_back(v);
                // The vertex's two edges, each where it starts here.
                for (const std::int32_t s : {edgeBefore_[static_cast<std::size_t>(v)],
                                             segmentOf_[static_cast<std::size_t>(v)]}) {
                    if (s >= 0 && segments_[static_cast<std::size_t>(s)].from == VertexAt(v)) {
                        starts_.push_back(s);
                    }
                }
            }
            if (Step(q)) return true;
            // Vertex events are the sweep's n log n; crossing events are what can run away.
            if (!atVertex && meter_->Spend(kSweepCrossingUnits)) return true;
            if (crossingsLeft_ < 0) {
                meter_->GiveUp();
                return true;
            }
        }
        return false;
    }

    // The status holds segment indices ordered along the sweep line at the current point;
    // a point is compared with the segments by the side it lies on.
    struct Order {
        const Sweep* sweep;
        using is_transparent = void;
        bool operator()(std::int32_t s, std::int32_t t) const { return sweep->Lower(s, t); }
        bool operator()(std::int32_t s, const SweepPoint& p) const { return sweep->Side(s, p) > 0; }
        bool operator()(const SweepPoint& p, std::int32_t s) const { return sweep->Side(s, p) < 0; }
    };

    GridPoint VertexAt(std::int32_t v) const { return placed_[static_cast<std::size_t>(v)]; }

    void Build(bool swapAxes) {
        const std::vector<Vertex>& all = snapped_->vertices;
        placed_.clear();
        segments_.clear();
        events_.clear();
        for (const Vertex& v : all) {
            placed_.push_back(swapAxes ? GridPoint{v.at.y, v.at.x} : v.at);
        }
        segmentOf_.assign(all.size(), -1);
        edgeBefore_.assign(all.size(), -1);
        for (const bool ofB : {false, true}) {
            const std::int32_t first = ofB ? snapped_->na : 0;
            const std::int32_t n = ofB ? snapped_->nb : snapped_->na;
            for (std::int32_t k = 0; k < n; ++k) {
                const std::int32_t end = first + (k + 1) % n;
                GridPoint p = VertexAt(first + k);
                GridPoint q = VertexAt(end);
                if (p == q) continue;  // a point: its vertex's window covers it
                // In the y sweep, a segment that runs along its axis no more than across
                // it is the x sweep's.
                if (swapAxes && std::abs(q.x - p.x) <= std::abs(q.y - p.y)) continue;
                if (q < p) std::swap(p, q);
                segmentOf_[static_cast<std::size_t>(first + k)] =
                    static_cast<std::int32_t>(segments_.size());
                edgeBefore_[static_cast<std::size_t>(end)] =
                    static_cast<std::int32_t>(segments_.size());
                segments_.push_back({p, q, k, ofB});
            }
        }
        for (std::size_t v = 0; v < all.size(); ++v) {
            events_.push_back({EventKey(placed_[v]), static_cast<std::int32_t>(v)});
        }
        SortByKey(events_, scratch_, kEventKeyBits);
    }

    // The sign of p's side of segment s: +1 where p lies above the segment's line, 0 on
    // it. A vertical segment in the status always holds the current point and stands
    // there: p is compared with that point.
    int Side(std::int32_t s, const SweepPoint& p) const {
        const Segment& seg = segments_[static_cast<std::size_t>(s)];
        const std::int64_t dx = seg.to.x - seg.from.x;
        const std::int64_t dy = seg.to.y - seg.from.y;
        if (p.d == 1 && current_.d == 1) {
            // Grid points: every product below 2^47.
            const auto px = static_cast<std::int64_t>(p.x);
            const auto py = static_cast<std::int64_t>(p.y);
            if (dx == 0) return Sign(py - static_cast<std::int64_t>(current_.y));
            return Sign(dx * (py - seg.from.y) - dy * (px - seg.from.x));
        }
        if (dx == 0) return Sign(p.y * current_.d - current_.y * p.d);
        return Sign(Wide{dx} * (p.y - Wide{seg.from.y} * p.d) -
                    Wide{dy} * (p.x - Wide{seg.from.x} * p.d));
    }

    // The sign of slope(s) - slope(t), a vertical segment steepest.
    int CompareSlopes(const Segment& s, const Segment& t) const {
        return Sign((s.to.y - s.from.y) * (t.to.x - t.from.x) -
                    (t.to.y - t.from.y) * (s.to.x - s.from.x));
    }

    // The order along the sweep line just after the current point, for two segments at
    // least one of which passes through it: the only pairs the status compares (a segment
    // going in against one already in, or two going in). By the side of the point each
    // passes, those through it by slope, the index last.
    bool Lower(std::int32_t s, std::int32_t t) const {
        const int sideS = -Side(s, current_);  // +1 where s passes above the point
        const int sideT = -Side(t, current_);
        assert(sideS == 0 || sideT == 0);
        if (sideS != sideT) return sideS < sideT;
        const int slope = CompareSlopes(segments_[static_cast<std::size_t>(s)],
                                        segments_[static_cast<std::size_t>(t)]);
        if (slope != 0) return slope < 0;
        return s < t;
    }

    bool Step(const SweepPoint& q) {
        current_ = q;
        // The segments through q lie together, between those below it and those above.
        auto above = status_->lower_bound(q);
        through_.clear();
        auto last = above;
        for (; last != status_->end() && Side(*last, q) == 0; ++last) through_.push_back(*last);
        above = status_->erase(above, last);
        if (VisitPairsThrough()) return true;

        // Back in, just before `above`, in their order after q.
        entering_.clear();
        for (const std::int32_t s : through_) {
            if (!SamePoint(At(segments_[static_cast<std::size_t>(s)].to), q))
                entering_.push_back(s);
        }
        entering_.insert(entering_.end(), starts_.begin(), starts_.end());
        std::sort(entering_.begin(), entering_.end(),
                  [this](std::int32_t s, std::int32_t t) { return Lower(s, t); });
        auto first = above;
        for (auto k = entering_.rbegin(); k != entering_.rend(); ++k) {
            first = status_->insert(first, *k);
        }
        if (first != status_->begin() && first != status_->end()) Check(*std::prev(first), *first);
        if (first != above && above != status_->end()) Check(*std::prev(above), *above);
        return !vertices_.empty() && VisitWindow(q, first);
    }

    // Every pair of an edge of a and an edge of b through the current point.
    bool VisitPairsThrough() {
        pairsA_.clear();
        pairsB_.clear();
        for (const std::vector<std::int32_t>* list : {&through_, &starts_}) {
            for (const std::int32_t s : *list) {
                const Segment& seg = segments_[static_cast<std::size_t>(s)];
                (seg.ofB ? pairsB_ : pairsA_).push_back(seg.edge);
            }
        }
        for (const std::int32_t i : pairsA_) {
            for (const std::int32_t j : pairsB_) {
                if (visitor_->Visit(i, j)) return true;
            }
        }
        return false;
    }

    // Every segment crossing the sweep line within the window above or below the vertex
    // point, with every vertex there of the other outline: the segments through the
    // point, from `first` on, and their neighbours on either side while in the window.
    template <typename Iterator>
    bool VisitWindow(const SweepPoint& q, Iterator first) {
        const SweepPoint low{q.x, q.y - window_, 1};
        const SweepPoint high{q.x, q.y + window_, 1};
        const auto visit = [this](std::int32_t s) {
            const Segment& seg = segments_[static_cast<std::size_t>(s)];
            for (const std::int32_t v : vertices_) {
                if (VisitVertexEdge(*snapped_, snapped_->vertices[static_cast<std::size_t>(v)],
                                    seg.edge, seg.ofB, *visitor_)) {
                    return true;
                }
            }
            return false;
        };
        for (auto it = first; it != status_->begin();) {
            --it;
            if (Side(*it, low) > 0) break;  // passes below the window
            if (visit(*it)) return true;
        }
        for (auto it = first; it != status_->end(); ++it) {
            if (Side(*it, high) < 0) break;  // passes above the window
            if (visit(*it)) return true;
        }
        return false;
    }

    // Queues the crossing of two neighbours on the sweep line where they cross properly,
    // inside both, after the current point.
    void Check(std::int32_t s, std::int32_t t) {
        const Segment& a = segments_[static_cast<std::size_t>(s)];
        const Segment& b = segments_[static_cast<std::size_t>(t)];
        const auto apart = [](std::int64_t o1, std::int64_t o2) {
            return (o1 < 0 && o2 > 0) || (o1 > 0 && o2 < 0);
        };
        if (!apart(Orient(a.from, a.to, b.from), Orient(a.from, a.to, b.to))) return;
        if (!apart(Orient(b.from, b.to, a.from), Orient(b.from, b.to, a.to))) return;
        const std::int64_t ax = a.to.x - a.from.x;
        const std::int64_t ay = a.to.y - a.from.y;
        const std::int64_t bx = b.to.x - b.from.x;
        const std::int64_t by = b.to.y - b.from.y;
        std::int64_t den = ax * by - ay * bx;
        std::int64_t num = (b.from.x - a.from.x) * by - (b.from.y - a.from.y) * bx;
        if (den < 0) {
            den = -den;
            num = -num;
        }
        const SweepPoint crossing{Wide{a.from.x} * den + Wide{ax} * num,
                                  Wide{a.from.y} * den + Wide{ay} * num, den};
        if (Before(current_, crossing)) {
            crossings_.push(crossing);
            --crossingsLeft_;
        }
    }

    const Snapped* snapped_ = nullptr;
    std::int64_t window_ = 0;
    EdgePairVisitor* visitor_ = nullptr;
    WorkMeter* meter_ = nullptr;
    std::int64_t crossingsLeft_ = 0;        // crossings the sweep may still queue
    std::vector<GridPoint> placed_;         // each vertex, its axes swapped for the y sweep
    std::vector<std::int32_t> segmentOf_;   // the segment of the edge from each vertex, or -1
    std::vector<std::int32_t> edgeBefore_;  // the segment of the edge to each vertex, or -1
    std::vector<Segment> segments_;
    std::vector<Event> events_;
    std::vector<Event> scratch_;
    std::priority_queue<SweepPoint, std::vector<SweepPoint>, LaterFirst> crossings_;
    SweepPoint current_;
    std::vector<std::byte> arena_;
    std::pmr::set<std::int32_t, Order>* status_ = nullptr;  // the run's own, while it runs
    std::vector<std::int32_t> through_;
    std::vector<std::int32_t> starts_;
    std::vector<std::int32_t> entering_;
    std::vector<std::int32_t> vertices_;
    std::vector<std::int32_t> pairsA_;
    std::vector<std::int32_t> pairsB_;
};

}  // namespace

bool SweepNearPairs(const std::vector<PointF>& a, const std::vector<PointF>& b, double reach,
                    EdgePairVisitor& visitor, WorkMeter& meter) {
    if (a.empty() || b.empty()) return false;

    // The grid: a power of two at least 2^-22 of the larger side, from the lower corner.
    double lo[2] = {HUGE_VAL, HUGE_VAL};
    double hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (const std::vector<PointF>* outline : {&a, &b}) {
        for (const PointF& p : *outline) {
            lo[0] = std::min(lo[0], double{p.x});
            lo[1] = std::min(lo[1], double{p.y});
            hi[0] = std::max(hi[0], double{p.x});
            hi[1] = std::max(hi[1], double{p.y});
        }
    }
    const double side = std::max(hi[0] - lo[0], hi[1] - lo[1]);
    const double step = side > 0 ? std::ldexp(1.0, std::ilogb(side) + 1 - kGridBits) : 1.0;
    thread_local Snapped snapped;
    snapped.vertices.clear();
    snapped.na = static_cast<std::int32_t>(a.size());
    snapped.nb = static_cast<std::int32_t>(b.size());
    for (const std::vector<PointF>* outline : {&a, &b}) {
        for (std::size_t k = 0; k < outline->size(); ++k) {
            const PointF& p = (*outline)[k];
            snapped.vertices.push_back(
                {{static_cast<std::int64_t>(std::nearbyint((double{p.x} - lo[0]) / step)),
                  static_cast<std::int64_t>(std::nearbyint((double{p.y} - lo[1]) / step))},
                 static_cast<std::int32_t>(k),
                 outline == &b});
        }
    }

    // Lemma 15: a segment within r of a vertex, r the reach plus the snapping shift in
    // steps, crosses the sweep line through the vertex within sqrt(2) r of it (in the
    // sweep whose axis it runs along more), or has an end within sqrt(2) r in both
    // coordinates.
    // A window past the grid's size holds everything already, so the steps are capped at
    // kMostWindowSteps: a window is at most sqrt(2) 2^24 + 2 steps, and every product of
    // the sweep stays below 2^47 (Lemma 15).
    const double steps = std::min(reach / step + kSnappedPairShift, double{kMostWindowSteps});
    const auto window = static_cast<std::int64_t>(std::ceil(std::sqrt(2.0) * steps)) + 1;
    thread_local Sweep sweep;
    for (const bool swapAxes : {false, true}) {
        if (sweep.Run(snapped, swapAxes, window, visitor, meter)) return true;
    }
    return VisitNearVertices(snapped, window, visitor);
}

}  // namespace shapes
