#include "geometry/ProvenPointInShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/PointInShape.h"

namespace shapes {

// How the proof works. PointInShape walks the edges k = 0 .. n-1 with the float vectors
// u_k = SubtractPoints(vertex k, point). It returns true at once when an edge gives
// cross == 0 and dot <= 0 (the border rule); otherwise it sums theta_k =
// SignedAngle(cross, dot) into a float and answers |sum| > 0.1.
//
// Let alpha_k be the exact angle from u_k to u_(k+1). Without a border hit no edge of
// the polygon u_0 .. u_(n-1) passes through the origin, so the alpha_k add up to
// 2 pi W exactly, W being that polygon's winding number around the origin. The float
// sum then differs from 2 pi W by at most
//   E = sum over k of |theta_k - alpha_k|          (per-edge error)
//   A = error of the float additions               (accumulation error),
// and PointInShape is certainly false when W = 0 and E + A < 0.1, and certainly true
// when W != 0 and 2 pi |W| - E - A > 0.1.
//
// Sharing. The points of a group lie in one box G. A run of edges (a node of the tree)
// whose box N lies at max-norm distance g > 0 from G is "far": for every point of the
// group, every vector u of the run, and the whole path between them, is at least
// rho = g - 2^-22 x (largest coordinate distance between G and N) long, the second
// term covering the rounding of the subtraction (2^-24 of it per component); the walk
// takes that distance between the two whole outlines' boxes, which bounds it for every
// G and N within them. So one bound per run, computed once from the two boxes, holds
// for each point separately.
// Runs are accepted while that bound stays below kRunErrorBudget, else split; the
// edges of a leaf that is not far are "near" and are examined point by point.
//
// The groups come from the vertices' own tree, walked together with the outer tree:
// the pieces found for a node hold for every vertex below it, since a child's box lies
// inside its parent's, and each child refines only the pieces still near. At a leaf,
// a near outer leaf may still be far from one vertex alone; it is then taken as a run
// for that vertex (the same argument, G being the point), while such runs stay within
// kPointRunShare, and a proof that fails that way is retried with every near edge.
//
// Per-edge error. Where |dot| > 0.001, theta_k is the principal arc tangent of the
// float cross and dot: rounding them to float turns the angle by at most 2^-24 rad,
// and the constants 3.1415926535 and 6.283185307 add less than 3e-10 (kRoundingPerEdge).
// The one exception is an edge within a hair of half a turn with cross < 0: there the
// sum atan(cross / dot) + 3.1415926535 rounds back to 3.1415926535, is not wrapped, and
// theta lands two pi from alpha. Near edges that close to half a turn (kHalfTurnRatio)
// are measured like guard edges; far runs cannot come that close, since their rho is
// more than 2^-22 of their extent, which keeps |cross / dot| above 1e-7.
// Where |dot| <= 0.001 (the guard), theta_k is +-pi/2 or 0 whatever the angle; the
// error is atan(|dot| / |cross|) <= 0.0011 / sqrt(|u_k|^2 |u_(k+1)|^2 - 0.0011^2), small
// when both vectors are long. A far run is charged its edge count times the larger of
// the two bounds at rho; a near edge is charged 2^-24 rad, or, under the guard, its
// error measured from the exact angle.
//
// No border hit in a far run. Float dot <= 0 needs an exact dot below 2^-149; then the
// foot of the perpendicular from the origin lies on the edge (or the angle is a right
// one), so |cross| >= |u_(k+1) - u_k| x rho >= sqrt(2) rho^2, or |cross| ~ |u||u'| >=
// rho^2. A far run has rho^2 >= 0.0016 (FarEdgeError refuses less), so its float cross
// is far from 0. Border hits can only come from near edges, which test them with
// PointInShape's own values.
//
// Winding number, exactly. W is the signed number of times the polygon's direction
// passes angle 0, i.e. crosses the ray {y = 0, x > 0}, with "y >= 0" as the upper side.
// Every float difference has the sign of the exact difference of the two floats, so
// the comparisons below are exact:
//  - a far run whose box lies above, below or left of G keeps every u in the open
//    half-plane y > 0, y < 0 or x < 0: it never meets the ray and adds 0;
//  - a far run right of G keeps every u in x > 0, where the direction passes angle 0
//    exactly when the side of y changes: it adds [end y >= p.y] - [start y >= p.y];
//  - a near edge from u to u' that changes the side adds +1 going up when
//    cross(u, u') > 0, -1 going down when it is < 0; the cross product of two floats is
//    exact in double up to one rounding, which keeps its sign, and a zero cross with a
//    side change would mean the origin on the edge, a border hit already taken.
//
// Small outlines. Below some size the trees cost more than they save, and each point
// is proven from every edge of the outline examined alone: the near-edge case with no
// far runs. Its largest |C| is taken as at most |C| at the start plus the number of side
// changes, or found edge by edge where that bound would cost too much of the spread.
//
// Accumulation error. Each float addition errs by at most 2^-24 times the magnitude of
// the running sum, which stays within max |partial sum of alpha| + E. The partial sum
// up to u_m is the unwrapped direction of u_m seen from u_0: 2 pi C_m plus a difference
// of two directions in [0, 2 pi), C_m being the crossings so far. C is tracked at every
// piece boundary; inside a far run it moves by at most 1, so every partial sum stays
// below 2 pi (largest |C| + 2).

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kGuardDot = 0.001;  // SignedAngle's threshold on |dot|
// Below this |cross| / |dot| with dot < 0 an edge turns by nearly half a turn, where
// SignedAngle's wrap at 3.1415926535 can land on the far side (see the near-edge loop).
constexpr double kHalfTurnRatio = 1e-9;
constexpr double kRoundingPerEdge = 7e-8;  // 2^-24 rad plus the constants' offset
constexpr double kRunErrorBudget = 1e-2;   // largest error charged to one run
constexpr double kOutsideSpread = 0.0999;  // a W = 0 sum within this stays below 0.1f
constexpr double kPointRunShare = 0.05;    // of the spread, for runs taken per point
constexpr double kUnitRoundoff = 0x1p-24 + 0x1p-52;
// Largest accumulation error an outline scan may charge for a loose bound on its
// crossings before it finds their largest exactly.
constexpr double kLooseCrossingsShare = 0.005;

// SubtractPoints, written out so that it inlines: the same double expression, rounded
// to float per component. AddNearEdges writes out CrossProduct and DotProduct the same
// way, keeping their double values too, for the exact sign and the guard's angle.
PointF Difference(const PointF& a, const PointF& b) {
    return {static_cast<float>(double{a.x} - double{b.x}),
            static_cast<float>(double{a.y} - double{b.y})};
}

// Error bound of one edge whose vectors are both at least rho long, from rho^2, or
// infinity below rho^2 = 0.0016. There rho^4 >= 2 x 0.0011^2, so the guard bound
// 0.0011 / sqrt(rho^4 - 0.0011^2) is at most sqrt(2) x 0.0011 / rho^2 < 0.0015557 / rho^2,
// which spares a square root.
double FarEdgeError(double rhoSquared) {
    if (!(rhoSquared >= 0.0016)) {
        return HUGE_VAL;
    }
    return std::max(kRoundingPerEdge, 0.0015557 / rhoSquared);
}

// The part of a gap between two boxes set aside for the rounding of the subtractions:
// 2^-22 (2^-24 needed, the rest for the double arithmetic here) of the largest
// coordinate distance between a point of `points` and one of `outline`, which bounds it
// for every pair of boxes within them.
double RoundingAllowance(const OutlineBox& points, const OutlineBox& outline) {
    const double farthest = std::max(std::max(double{outline.maxX} - double{points.minX},
                                              double{points.maxX} - double{outline.minX}),
                                     std::max(double{outline.maxY} - double{points.minY},
                                              double{points.maxY} - double{outline.minY}));
    return 0x1p-22 * farthest;
}

// Error bound for a run of `edges` edges whose box N lies against the group's box G as
// given, or infinity when it is too close to be taken whole: the boxes must be apart
// in max norm by a gap of more than `allowance` (RoundingAllowance), and the bound must
// not pass kRunErrorBudget.
double RunError(const OutlineBox& n, const OutlineBox& g, std::int32_t edges, double allowance) {
    const double gap =
        std::max(std::max(double{n.minX} - double{g.maxX}, double{g.minX} - double{n.maxX}),
                 std::max(double{n.minY} - double{g.maxY}, double{g.minY} - double{n.maxY}));
    const double rho = gap - allowance;
    if (!(rho > 0)) {
        return HUGE_VAL;
    }
    // Over budget whatever the floor, which every caller refuses: spares the division.
    if (edges * 0.0015557 > kRunErrorBudget * (rho * rho)) {
        return HUGE_VAL;
    }
    return FarEdgeError(rho * rho) * edges;
}

// True when the +x ray from a point of G can cross a run with box N, which lies apart
// from G: N is neither wholly left of G, nor wholly above or below it.
bool MayCrossRay(const OutlineBox& n, const OutlineBox& g) {
    return !(n.maxX < g.minX) && !(n.minY > g.maxY) && !(n.maxY < g.minY);
}

bool InStoredBox(const PointF& point, const Shape& shape) {
    if (point.x < shape.BoundsMin.x) return false;
    if (point.y < shape.BoundsMin.y) return false;
    if (point.x > shape.BoundsMax.x) return false;
    if (point.y > shape.BoundsMax.y) return false;
    return true;
}

bool BoxMissesStoredBox(const OutlineBox& box, const Shape& shape) {
    return box.maxX < shape.BoundsMin.x || box.maxY < shape.BoundsMin.y ||
           box.minX > shape.BoundsMax.x || box.minY > shape.BoundsMax.y;
}

bool WithinLimit(float v) { return std::fabs(v) <= kOutlineTreeCoordinateLimit; }

// The running tallies of one point's proof.
struct Tally {
    std::int32_t crossings = 0;         // signed crossings of the +x ray so far
    std::int32_t largestCrossings = 0;  // largest |crossings| at a piece boundary
    std::int32_t plainEdges = 0;        // near edges off the guard, 2^-24 rad each
    double guardError = 0;              // the near edges under the guard, measured
};

// Whether an edge whose vectors have these exact cross and dot products may need more
// than the plain count: true for every edge with a zero float cross, a float dot under
// the guard or nearly half a turn, and for a few more. (A zero float cross needs
// |cross| <= 2^-150, below 1e-9 x |dot| once |dot| > 0.0011; a float dot of at most
// 0.001 needs |dot| < 0.0011.) Written with bitwise operators, so that it takes no branch.
bool MayNeedMore(double cross, double dot) {
    return static_cast<bool>(static_cast<int>(std::fabs(dot) <= 0.0011) |
                             static_cast<int>(std::fabs(cross) < kHalfTurnRatio * std::fabs(dot)));
}

// The rest of an edge that MayNeedMore picks, with PointInShape's own float cross and
// dot: false on a border hit, which decides PointInShape at once; an edge under the
// guard or near half a turn is charged its error as measured instead of the plain bound.
// Near half a turn, atan(cross / dot) is smaller than half an ulp of pi, so with cross < 0
// the sum atan + 3.1415926535 rounds to exactly 3.1415926535 and is not wrapped: theta
// comes out as +pi for an exact angle just above -pi, two pi away.
bool AddSpecialEdge(double exactCross, double exactDot, Tally& tally) {
    const auto cross = static_cast<float>(exactCross);
    const auto dot = static_cast<float>(exactDot);
    if (cross == 0.0f && dot <= 0.0f) {
        return false;
    }
    const bool nearHalfTurn =
        dot < 0.0f && std::fabs(exactCross) < kHalfTurnRatio * std::fabs(exactDot);
    if (std::fabs(double{dot}) <= kGuardDot || nearHalfTurn) {
        --tally.plainEdges;
        tally.guardError +=
            std::fabs(SignedAngle(cross, dot) - std::atan2(exactCross, exactDot)) + 1e-12;
    }
    return true;
}

// Edges first .. first + count - 1 seen from `point`, with PointInShape's own float
// values. Returns false on a border hit, which decides PointInShape at once. The usual
// edge takes no branch: MayNeedMore is false for it, and the side change is counted
// arithmetically.
bool AddNearEdges(const OutlineTree& tree, const PointF& point, std::int32_t first,
                  std::int32_t count, Tally& tally) {
    const auto n = static_cast<std::int32_t>(tree.vertices.size());
    const PointF* vertices = tree.vertices.data();
    tally.plainEdges += count;
    std::int32_t crossings = tally.crossings;
    std::int32_t largest = tally.largestCrossings;
    PointF from = Difference(vertices[first], point);
    for (std::int32_t k = first; k < first + count; ++k) {
        const std::int32_t next = k + 1 == n ? 0 : k + 1;
        const PointF to = Difference(vertices[next], point);
        const double exactCross = double{from.x} * double{to.y} - double{from.y} * double{to.x};
        const double exactDot = double{from.x} * double{to.x} + double{from.y} * double{to.y};
        if (MayNeedMore(exactCross, exactDot)) [[unlikely]] {
            if (!AddSpecialEdge(exactCross, exactDot, tally)) {
                return false;
            }
        }
        const int fromUp = static_cast<int>(from.y >= 0.0f);
        const int toUp = static_cast<int>(to.y >= 0.0f);
        crossings += ((toUp & ~fromUp) & static_cast<int>(exactCross > 0)) -
                     ((fromUp & ~toUp) & static_cast<int>(exactCross < 0));
        largest = std::max(largest, std::abs(crossings));
        from = to;
    }
    tally.crossings = crossings;
    tally.largestCrossings = largest;
    return true;
}

// PointInShape's answer from a point's tallies, as the comment at the top derives it;
// n is the outline's vertex count, the number of float additions.
ProvenContainment Verdict(const Tally& tally, double error, std::int32_t n) {
    const double largestPartial = 2 * kPi * (tally.largestCrossings + 2) + error;
    const double additions = n * kUnitRoundoff;
    if (!(additions < 0.5)) {
        return ProvenContainment::Unproven;
    }
    const double accumulation = (additions * largestPartial + n * 0x1p-149) / (1 - additions);
    const double spread = error + accumulation;
    if (tally.crossings == 0) {
        return spread < kOutsideSpread ? ProvenContainment::Outside : ProvenContainment::Unproven;
    }
    return 2 * kPi * std::abs(tally.crossings) - spread > 0.1001 ? ProvenContainment::Inside
                                                                 : ProvenContainment::Unproven;
}

bool AnyVertexInsideByPointInShape(const OutlineTree& inner, const OutlineNode& node,
                                   const Shape& outer) {
    for (std::int32_t k = node.firstEdge; k < node.firstEdge + node.edgeCount; ++k) {
        if (PointInShape(inner.vertices[static_cast<std::size_t>(k)], outer)) return true;
    }
    return false;
}

}  // namespace

bool ContainmentProver::AnyVertexInside(const OutlineTree& inner, const Shape& outer,
                                        const OutlineTree& outerTree) {
    inner_ = &inner;
    outer_ = &outer;
    outerTree_ = &outerTree;
    pieces_.clear();
    if (inner.nodes.empty() || UsedVertexCount(outer) < 3) {
        return false;  // no vertices, or PointInShape is false for every point
    }
    if (outerTree.nodes.empty() ||
        static_cast<std::int32_t>(outerTree.vertices.size()) != UsedVertexCount(outer)) {
        return AnyVertexInsideByPointInShape(inner, inner.nodes[0], outer);
    }
    // Without a vertex in the stored box every answer is "outside", with no walk.
    const auto inBox = std::find_if(inner.vertices.begin(), inner.vertices.end(),
                                    [&outer](const PointF& v) { return InStoredBox(v, outer); });
    if (inBox == inner.vertices.end()) {
        return false;
    }
    // One vertex inside ends the test, and a shape that lies wholly inside the other,
    // its box within the other's, shows it at its first vertex: that vertex is tried
    // alone, before the walk pays for a list at every level.
    const OutlineBox& innerBox = inner.nodes[0].box;
    if (outer.BoundsMin.x <= innerBox.minX && outer.BoundsMin.y <= innerBox.minY &&
        innerBox.maxX <= outer.BoundsMax.x && innerBox.maxY <= outer.BoundsMax.y) {
        switch (Prove(*inBox, outer, outerTree)) {
            case ProvenContainment::Inside: return true;
            case ProvenContainment::Outside: break;
            case ProvenContainment::Unproven:
                if (PointInShape(*inBox, outer)) return true;
                break;
        }
    }
    pieces_.clear();
    allowance_ = RoundingAllowance(innerBox, outerTree.nodes[0].box);
    const OutlineNode& root = outerTree.nodes[0];
    pieces_.push_back({0, root.firstEdge, root.edgeCount, 0.0f, 0.0f, true});
    return Descend(0, 0, 1, 0.0);
}

// The dual walk: the list pieces_[begin, end) describes the outer outline as seen from
// the parent's box; it is refined for this node's box (far runs charged once for all
// of its vertices) and handed to the children, or, at a leaf, refined down to the outer
// leaves and used for each vertex.
bool ContainmentProver::Descend(std::int32_t innerNode, std::size_t begin, std::size_t end,
                                double farError) {
    const OutlineNode& node = inner_->nodes[static_cast<std::size_t>(innerNode)];
    if (BoxMissesStoredBox(node.box, *outer_)) {
        return false;  // each vertex fails PointInShape's box test
    }
    const bool leaf = node.secondChild < 0;
    const std::size_t mine = pieces_.size();
    for (std::size_t i = begin; i < end; ++i) {
        const Piece piece = pieces_[i];  // a copy: the vector grows below
        if (!piece.near) {
            if (MayCrossRay(outerTree_->nodes[static_cast<std::size_t>(piece.node)].box,
                            node.box)) {
                pieces_.push_back(piece);
            }
            continue;
        }
        Refine(piece.node, node.box, leaf ? 0 : node.edgeCount, farError);
    }
    bool found = false;
    if (!(farError < kOutsideSpread)) {
        found = AnyVertexInsideByPointInShape(*inner_, node, *outer_);
    } else if (leaf) {
        found = AnyLeafVertexInside(node, mine, farError);
    } else {
        const std::size_t mineEnd = pieces_.size();
        found = Descend(innerNode + 1, mine, mineEnd, farError) ||
                Descend(node.secondChild, mine, mineEnd, farError);
    }
    pieces_.resize(mine);
    return found;
}

// Appends the pieces of the outer node's edges as seen from `box`: far runs, and near
// nodes of at most keepUpTo edges (near leaves when keepUpTo is 0).
void ContainmentProver::Refine(std::int32_t outerNode, const OutlineBox& box, std::int32_t keepUpTo,
                               double& farError) {
    if (!(farError < kOutsideSpread)) {
        return;  // no point under this box can be proven any more
    }
    const OutlineNode& node = outerTree_->nodes[static_cast<std::size_t>(outerNode)];
    const double runError = RunError(node.box, box, node.edgeCount, allowance_);
    if (runError <= kRunErrorBudget) {
        farError += runError;
        if (MayCrossRay(node.box, box)) {
            const auto n = static_cast<std::int32_t>(outerTree_->vertices.size());
            const std::int32_t end = node.firstEdge + node.edgeCount;
            const std::int32_t last = end == n ? 0 : end;
            pieces_.push_back({outerNode, node.firstEdge, node.edgeCount,
                               outerTree_->vertices[static_cast<std::size_t>(node.firstEdge)].y,
                               outerTree_->vertices[static_cast<std::size_t>(last)].y, false});
        }
        return;
    }
    if (node.secondChild < 0 || node.edgeCount <= keepUpTo) {
        pieces_.push_back({outerNode, node.firstEdge, node.edgeCount, 0.0f, 0.0f, true});
        return;
    }
    Refine(outerNode + 1, box, keepUpTo, farError);
    Refine(node.secondChild, box, keepUpTo, farError);
}

bool ContainmentProver::AnyLeafVertexInside(const OutlineNode& leaf, std::size_t begin,
                                            double farError) const {
    for (std::int32_t k = leaf.firstEdge; k < leaf.firstEdge + leaf.edgeCount; ++k) {
        const PointF& vertex = inner_->vertices[static_cast<std::size_t>(k)];
        ProvenContainment answer = ProvePoint(vertex, begin, farError, true);
        if (answer == ProvenContainment::Unproven) {
            answer = ProvePoint(vertex, begin, farError, false);  // every near edge alone
        }
        switch (answer) {
            case ProvenContainment::Inside: return true;
            case ProvenContainment::Outside: break;
            case ProvenContainment::Unproven:
                if (PointInShape(vertex, *outer_)) return true;
                break;
        }
    }
    return false;
}

// The proof for one point of the current box, from the list pieces_[begin, end()).
// With `pointRuns`, a near leaf that is far from the point itself is taken as a run,
// as long as such runs add up to less than kPointRunShare: cheaper than its edges one
// by one, but a looser bound, so the caller retries without them where it fails.
ProvenContainment ContainmentProver::ProvePoint(const PointF& point, std::size_t begin,
                                                double farError, bool pointRuns) const {
    if (!InStoredBox(point, *outer_)) {
        return ProvenContainment::Outside;
    }
    const OutlineBox pointBox{point.x, point.y, point.x, point.y};
    const auto& vertices = outerTree_->vertices;
    const auto n = static_cast<std::int32_t>(vertices.size());
    Tally tally;
    double runError = farError;
    const Piece* const end = pieces_.data() + pieces_.size();
    for (const Piece* piece = pieces_.data() + begin; piece != end; ++piece) {
        float startY = piece->startY;
        float endY = piece->endY;
        if (piece->near) {
            const OutlineBox& box = outerTree_->nodes[static_cast<std::size_t>(piece->node)].box;
            const double leafError =
                pointRuns ? RunError(box, pointBox, piece->edgeCount, allowance_) : HUGE_VAL;
            if (!(leafError <= kRunErrorBudget && runError + leafError < kPointRunShare)) {
                if (!AddNearEdges(*outerTree_, point, piece->firstEdge, piece->edgeCount, tally)) {
                    return ProvenContainment::Inside;
                }
                continue;
            }
            runError += leafError;
            if (!MayCrossRay(box, pointBox)) {
                continue;
            }
            startY = vertices[static_cast<std::size_t>(piece->firstEdge)].y;
            const std::int32_t last = piece->firstEdge + piece->edgeCount;
            endY = vertices[static_cast<std::size_t>(last == n ? 0 : last)].y;
        }
        tally.crossings += static_cast<std::int32_t>(endY >= point.y) -
                           static_cast<std::int32_t>(startY >= point.y);
        tally.largestCrossings = std::max(tally.largestCrossings, std::abs(tally.crossings));
    }
    const double error = runError + tally.plainEdges * kRoundingPerEdge + tally.guardError;
    return Verdict(tally, error, n);
}

ProvenContainment ContainmentProver::Prove(const PointF& point, const Shape& shape,
                                           const OutlineTree& tree) {
    outer_ = &shape;
    outerTree_ = &tree;
    pieces_.clear();
    if (!InStoredBox(point, shape) || UsedVertexCount(shape) < 3) {
        return ProvenContainment::Outside;
    }
    if (tree.nodes.empty() ||
        static_cast<std::int32_t>(tree.vertices.size()) != UsedVertexCount(shape) ||
        !WithinLimit(point.x) || !WithinLimit(point.y)) {
        return ProvenContainment::Unproven;
    }
    const OutlineBox pointBox{point.x, point.y, point.x, point.y};
    allowance_ = RoundingAllowance(pointBox, tree.nodes[0].box);
    double farError = 0;
    Refine(0, pointBox, 0, farError);
    if (!(farError < kOutsideSpread)) {
        return ProvenContainment::Unproven;
    }
    const ProvenContainment answer = ProvePoint(point, 0, farError, true);
    return answer != ProvenContainment::Unproven ? answer : ProvePoint(point, 0, farError, false);
}

ProvenContainment ProvePointInShape(const PointF& point, const Shape& shape,
                                    const OutlineTree& tree) {
    ContainmentProver prover;
    return prover.Prove(point, shape, tree);
}

namespace {

// The vectors from one point to every vertex of an outline, and for each edge between
// them its exact cross and dot and what it adds to the crossings, kept from call to call.
// All in doubles, so that each pass runs several edges wide.
struct OutlineScan {
    std::vector<double> ux;  // vertex k minus the point, rounded to float; vertex 0 again
    std::vector<double> uy;  // at the end
    std::vector<double> up;  // 1 where uy >= 0, else 0
    std::vector<double> cross;
    std::vector<double> dot;
    std::vector<double> crossing;  // +1, -1 or 0
    std::vector<double> special;   // 1 where the edge may need more than the plain count
};

OutlineScan& ThreadScan() {
    thread_local OutlineScan scan;
    return scan;
}

// For each of the n edges between the vectors u_k and u_(k+1): the exact cross and dot,
// the crossing it adds, and whether it is special (see AddEveryEdge). Separate arrays,
// so that the loop runs two edges wide.
void EdgeProducts(std::size_t n, const double* __restrict ux, const double* __restrict uy,
                  const double* __restrict up, double* __restrict cross, double* __restrict dot,
                  double* __restrict crossing, double* __restrict special) {
    for (std::size_t k = 0; k < n; ++k) {
        const double c = ux[k] * uy[k + 1] - uy[k] * ux[k + 1];
        const double d = ux[k] * ux[k + 1] + uy[k] * uy[k + 1];
        const double side = up[k + 1] - up[k];
        cross[k] = c;
        dot[k] = d;
        crossing[k] = side * c > 0.0 ? side : 0.0;
        // MayNeedMore, in doubles.
        special[k] = (std::fabs(d) <= 0.0011 ? 1.0 : 0.0) +
                     (std::fabs(c) < kHalfTurnRatio * std::fabs(d) ? 1.0 : 0.0);
    }
}

// AddNearEdges over the whole outline, in passes the compiler can run several edges
// wide: the vectors, then each edge's products and side change, then the running
// crossings, and last the few edges that need the border rule, the guard or the half
// turn, decided from the same values as AddNearEdges decides them.
//  - An edge changes side with s = up' - up = +-1, and adds s where s x cross > 0: up
//    and counterclockwise, or down and clockwise.
//  - An edge is special where MayNeedMore holds; AddSpecialEdge then decides it.
bool AddEveryEdge(const OutlineTree& tree, const PointF& point, OutlineScan& scan, Tally& tally) {
    const std::size_t n = tree.vertices.size();
    for (std::vector<double>* column : {&scan.ux, &scan.uy, &scan.up}) column->resize(n + 1);
    for (std::vector<double>* column : {&scan.cross, &scan.dot, &scan.crossing, &scan.special})
        column->resize(n);
    const PointF* v = tree.vertices.data();
    double* __restrict ux = scan.ux.data();
    double* __restrict uy = scan.uy.data();
    double* __restrict up = scan.up.data();
    for (std::size_t k = 0; k < n; ++k) {
        ux[k] = static_cast<float>(double{v[k].x} - double{point.x});
        uy[k] = static_cast<float>(double{v[k].y} - double{point.y});
    }
    ux[n] = ux[0];
    uy[n] = uy[0];
    for (std::size_t k = 0; k <= n; ++k) {
        up[k] = uy[k] >= 0.0 ? 1.0 : 0.0;
    }
    EdgeProducts(n, ux, uy, up, scan.cross.data(), scan.dot.data(), scan.crossing.data(),
                 scan.special.data());
    const double* cross = scan.cross.data();
    const double* dot = scan.dot.data();
    const double* crossing = scan.crossing.data();
    const double* special = scan.special.data();
    std::int32_t net = 0;
    std::int32_t changes = 0;
    std::int32_t specials = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const auto c = static_cast<std::int32_t>(crossing[k]);
        net += c;
        changes += static_cast<std::int32_t>(c != 0);
        specials += static_cast<std::int32_t>(special[k] != 0.0);
    }
    // The crossings move by one at a time, so along this outline they stay within
    // `changes` of where they start. That bound serves wherever its share of the
    // accumulation error is slight; otherwise the largest is found edge by edge.
    std::int32_t largest = std::max(tally.largestCrossings, std::abs(tally.crossings) + changes);
    if (n * kUnitRoundoff * 2 * kPi * (largest + 2) > kLooseCrossingsShare) {
        std::int32_t running = tally.crossings;
        largest = tally.largestCrossings;
        for (std::size_t k = 0; k < n; ++k) {
            running += static_cast<std::int32_t>(crossing[k]);
            largest = std::max(largest, std::abs(running));
        }
    }
    tally.crossings += net;
    tally.largestCrossings = largest;
    tally.plainEdges += static_cast<std::int32_t>(n);
    for (std::size_t k = 0; specials > 0 && k < n; ++k) {
        if (special[k] == 0.0) continue;
        --specials;
        if (!AddSpecialEdge(cross[k], dot[k], tally)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool AnyVertexInsideByEveryEdge(const OutlineTree& inner, const Shape& outer,
                                const OutlineTree& outerVertices) {
    const auto n = static_cast<std::int32_t>(outerVertices.vertices.size());
    if (n < 3 || n != UsedVertexCount(outer)) {
        return std::any_of(inner.vertices.begin(), inner.vertices.end(),
                           [&outer](const PointF& v) { return PointInShape(v, outer); });
    }
    OutlineScan& scan = ThreadScan();
    for (const PointF& vertex : inner.vertices) {
        if (!InStoredBox(vertex, outer)) {
            continue;
        }
        Tally tally;
        if (!AddEveryEdge(outerVertices, vertex, scan, tally)) {
            return true;  // on the border
        }
        switch (Verdict(tally, tally.plainEdges * kRoundingPerEdge + tally.guardError, n)) {
            case ProvenContainment::Inside: return true;
            case ProvenContainment::Outside: break;
            case ProvenContainment::Unproven:
                if (PointInShape(vertex, outer)) return true;
                break;
        }
    }
    return false;
}

}  // namespace shapes
