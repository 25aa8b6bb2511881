#include "ProvenPointInShape.h"

#include <algorithm>
#include <cmath>

#include "PointInShape.h"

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
// Per-edge error. Where |dot| > 0.001, theta_k is the principal arc tangent of the
// float cross and dot: rounding them to float turns the angle by at most 2^-24 rad,
// and the constants 3.1415926535 and 6.283185307 add less than 3e-10 (kRoundingPerEdge).
// Where |dot| <= 0.001 (the guard), theta_k is +-pi/2 or 0 whatever the angle; the
// error is atan(|dot| / |cross|) <= 0.0011 / sqrt(|u_k|^2 |u_(k+1)|^2 - 0.0011^2), small
// when both vectors are long. Near edges are examined one by one: a border hit is
// reported as such, and a guard edge has its error measured from the exact angle.
// For a run of edges whose box lies at distance g (in the max norm) from the point,
// every |u| >= g less the rounding of the subtraction, so the run is charged its edge
// count times the larger of the two bounds; runs are accepted only while that stays
// below kRunErrorBudget, else split.
//
// Winding number. The angles are tracked with a pseudo-angle (the "diamond angle",
// a monotone map of the direction onto [0, 4) with a quarter turn worth exactly 1),
// which needs one division instead of an arc tangent. For a run whose box excludes
// the origin (with margin for rounding) the vectors stay within one open half-plane of
// directions, so the run's turn is the principal difference of the pseudo-angles of its
// end vectors; a single edge without a border hit turns by less than a half turn too.
// Any piece whose turn comes within 1e-6 of a half turn, where rounding could pick the
// wrong side, leaves the point unproven. The pieces add up to 4 W.
//
// Accumulation error. Each float addition errs by at most 2^-24 times the magnitude of
// the running sum, which stays within max |partial sum of alpha| + E. The partial sums
// of alpha are the unwrapped direction of u_m seen from u_0: at piece boundaries that is
// pi/2 times the unwrapped pseudo-angle, within 0.15 rad, and inside a piece it moves
// by less than a half turn more.

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kGuardDot = 0.001;          // SignedAngle's threshold on |dot|
constexpr double kGuardDotBound = 0.0011;    // |exact dot| when the float dot passes it
constexpr double kRoundingPerEdge = 7e-8;    // 2^-24 rad plus the constants' offset
constexpr double kRunErrorBudget = 1e-2;     // largest error charged to one run
constexpr double kHalfTurnMargin = 1e-6;     // in pseudo-angle units
constexpr double kPseudoToRadian = kPi / 2;  // a quarter turn is 1 unit
// The pseudo-angle strays from 2/pi x angle by at most 0.04528 (at about 22.5 degrees
// into a quadrant), so a turn in radians and pi/2 x its pseudo-angle turn differ by at
// most pi x 0.04528 = 0.1423.
constexpr double kPseudoDeviation = 0.15;
constexpr double kUnitRoundoff = 0x1p-24 + 0x1p-52;
constexpr double kRunMarginRatio = 0x1p-16;  // run gap against its farthest coordinate

// Direction of (x, y) as a pseudo-angle in [0, 4), counter-clockwise in (x, y): the
// quadrants map to [0, 1), [1, 2), [2, 3), [3, 4). Requires (x, y) != (0, 0).
double PseudoAngle(double x, double y) {
    if (y >= 0) {
        return x >= 0 ? y / (x + y) : 1 + (-x) / (y - x);
    }
    return x < 0 ? 2 + (-y) / (-x - y) : 3 + x / (x - y);
}

// Error bound of one edge whose vectors are both at least rho long.
double FarEdgeError(double rho) {
    const double rho4 = rho * rho * rho * rho;
    const double floor = kGuardDotBound * kGuardDotBound;
    if (rho4 <= 4 * floor) {
        return kPi;
    }
    return std::max(kRoundingPerEdge, kGuardDotBound / std::sqrt(rho4 - floor));
}

class WindingWalk {
public:
    WindingWalk(const OutlineTree& tree, const PointF& point)
        : tree_(tree), point_(point), n_(static_cast<std::int32_t>(tree.vertices.size())) {}

    ProvenContainment Run() {
        boundary_ = Vector(0);
        boundaryPseudo_ = PseudoAngle(boundary_.x, boundary_.y);
        Visit(0);
        if (onBorder_) return ProvenContainment::Inside;
        if (unproven_) return ProvenContainment::Unproven;
        return Verdict();
    }

private:
    // u_k for 0 <= k <= n, vertex n being vertex 0 again.
    PointF Vector(std::int32_t k) const {
        return SubtractPoints(tree_.vertices[static_cast<std::size_t>(k == n_ ? 0 : k)], point_);
    }

    void Visit(std::int32_t index) {
        const OutlineNode& node = tree_.nodes[static_cast<std::size_t>(index)];
        const double runError = RunError(node.box, node.edgeCount);
        if (runError <= kRunErrorBudget) {
            angleError_ += runError;
            TurnTo(Vector(node.firstEdge + node.edgeCount));
            return;
        }
        if (node.secondChild < 0) {
            for (std::int32_t k = node.firstEdge; k < node.firstEdge + node.edgeCount; ++k) {
                if (!VisitEdge(k)) return;
            }
            return;
        }
        Visit(index + 1);
        if (onBorder_ || unproven_) return;
        Visit(node.secondChild);
    }

    // Error bound for a run of `edges` edges with this box: the per-edge bound times the
    // edge count, or infinity when the box is too close to the point to be taken whole.
    double RunError(const OutlineBox& box, std::int32_t edges) const {
        const double px = point_.x;
        const double py = point_.y;
        const double gapX = std::max(double{box.minX} - px, px - double{box.maxX});
        const double gapY = std::max(double{box.minY} - py, py - double{box.maxY});
        const double gap = std::max(gapX, gapY);
        if (!(gap > 0)) {
            return HUGE_VAL;
        }
        const double farthest =
            std::max(std::max(std::fabs(double{box.minX} - px), std::fabs(double{box.maxX} - px)),
                     std::max(std::fabs(double{box.minY} - py), std::fabs(double{box.maxY} - py)));
        if (!(gap > kRunMarginRatio * farthest)) {
            return HUGE_VAL;
        }
        // Each u differs from the exact difference by at most 2^-24 of it per component.
        return FarEdgeError(gap - 0x1p-22 * farthest) * edges;
    }

    // Edge k, near the point, with PointInShape's own float values; its start vector is
    // the current boundary. Returns false once the walk is decided or unproven.
    bool VisitEdge(std::int32_t k) {
        const PointF from = boundary_;
        const PointF to = Vector(k + 1);
        const float cross = CrossProduct(from, to);
        const float dot = DotProduct(from, to);
        if (cross == 0.0f && dot <= 0.0f) {
            onBorder_ = true;
            return false;
        }
        if (std::fabs(double{dot}) <= kGuardDot) {
            const double exactCross = double{from.x} * double{to.y} - double{from.y} * double{to.x};
            const double exactDot = double{from.x} * double{to.x} + double{from.y} * double{to.y};
            angleError_ += std::fabs(SignedAngle(cross, dot) - std::atan2(exactCross, exactDot));
            angleError_ += 1e-12;
        } else {
            angleError_ += kRoundingPerEdge;
        }
        TurnTo(to);
        return !unproven_;
    }

    // Moves the boundary to `to`, adding the turn from the current boundary.
    void TurnTo(const PointF& to) {
        const double pseudo = PseudoAngle(to.x, to.y);
        double turn = pseudo - boundaryPseudo_;
        if (turn > 2) turn -= 4;
        if (turn < -2) turn += 4;
        if (!(std::fabs(turn) < 2 - kHalfTurnMargin)) {
            unproven_ = true;
            return;
        }
        boundary_ = to;
        boundaryPseudo_ = pseudo;
        pseudo_ += turn;
        largestPseudo_ = std::max(largestPseudo_, std::fabs(pseudo_));
    }

    ProvenContainment Verdict() const {
        const double winding = std::nearbyint(pseudo_ / 4);
        if (!(std::fabs(pseudo_ - 4 * winding) < 1e-6)) {
            return ProvenContainment::Unproven;
        }
        const double largestPartial =
            kPseudoToRadian * largestPseudo_ + kPseudoDeviation + kPi + angleError_;
        const double additions = static_cast<double>(n_) * kUnitRoundoff;
        if (!(additions < 0.5)) {
            return ProvenContainment::Unproven;
        }
        const double accumulation = (additions * largestPartial + n_ * 0x1p-149) / (1 - additions);
        const double spread = angleError_ + accumulation;
        if (winding == 0) {
            return spread < 0.0999 ? ProvenContainment::Outside : ProvenContainment::Unproven;
        }
        return 2 * kPi * std::fabs(winding) - spread > 0.1001 ? ProvenContainment::Inside
                                                              : ProvenContainment::Unproven;
    }

    const OutlineTree& tree_;
    PointF point_;
    std::int32_t n_;
    PointF boundary_;            // u at the end of the pieces walked so far
    double boundaryPseudo_ = 0;  // its pseudo-angle
    double pseudo_ = 0;          // unwrapped pseudo-angle of boundary_, from u_0
    double largestPseudo_ = 0;   // its largest magnitude at a piece boundary
    double angleError_ = 0;      // bound on |sum of theta - sum of alpha| so far
    bool onBorder_ = false;
    bool unproven_ = false;
};

bool InStoredBox(const PointF& point, const Shape& shape) {
    if (point.x < shape.BoundsMin.x) return false;
    if (point.y < shape.BoundsMin.y) return false;
    if (point.x > shape.BoundsMax.x) return false;
    if (point.y > shape.BoundsMax.y) return false;
    return true;
}

}  // namespace

ProvenContainment ProvePointInShape(const PointF& point, const Shape& shape,
                                    const OutlineTree& tree) {
    if (!InStoredBox(point, shape)) {
        return ProvenContainment::Outside;
    }
    if (UsedVertexCount(shape) < 3) {
        return ProvenContainment::Outside;
    }
    if (tree.nodes.empty() ||
        static_cast<std::int32_t>(tree.vertices.size()) != UsedVertexCount(shape) ||
        !(std::fabs(point.x) <= kOutlineTreeCoordinateLimit) ||
        !(std::fabs(point.y) <= kOutlineTreeCoordinateLimit)) {
        return ProvenContainment::Unproven;
    }
    return WindingWalk(tree, point).Run();
}
