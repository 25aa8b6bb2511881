// SPDX-License-Identifier: MIT
// Bytes to shapes, points and segments, through every routine of the geometry kernel.
// Coordinates are small integers (where the kernel is exact and is checked against the
// integer oracle), values on the kernel's thresholds and range limits, or any float bit
// pattern; vertex counts run to a few hundred, and VertexCount, the count AddVertex is
// given and the stored bounds may be anything. Checked on every input: no undefined
// behaviour (the sanitizers), the contracts of each routine, the accelerated
// ShapesIntersect equal to its definition, and the exact answers where they are known.
//
// Input layout: shape a, shape b, a probe point, four segment ends, an AddVertex call
// (count, point), two doubles for SignedAngle. See ReadShape and Coordinate.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "geometry/Geometry.h"
#include "geometry/internal/EdgePairSearch.h"
#include "geometry/internal/OutlineTree.h"
#include "geometry/internal/VertexContainment.h"
#include "tests/geometry/ExactOracle.h"

using namespace shapes;

namespace {

constexpr std::size_t kMostStored = 300;
constexpr double kPi = 3.1415926535;

// Values on the kernel's thresholds (distance 4, sine 0.0872, |b| 0.001, the 99999 box
// start, the 1e9 product limit) and at the ends of the float range.
constexpr float kAwkward[] = {0.0f,
                              -0.0f,
                              0.5f,
                              -0.5f,
                              4.0f,
                              -4.0f,
                              4.0000005f,
                              5.0f,
                              0.001f,
                              -0.001f,
                              0.087155744f,
                              0.1f,
                              99999.0f,
                              -99999.0f,
                              100000.0f,
                              1e8f,
                              -1e8f,
                              1.0000001e8f,
                              1e9f,
                              -1e9f,
                              1e18f,
                              1e19f,
                              -1e30f,
                              1e37f,
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::lowest(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::min(),
                              16777217.0f};

float Coordinate(FuzzInput& in) {
    const std::uint8_t selector = in.Byte();
    if (selector < 96) return static_cast<float>(static_cast<int>(selector) - 48);
    if (selector < 128) return static_cast<float>(in.I16() % (kExactLimit + 1));
    if (selector < 192) return kAwkward[(selector - 128) % std::size(kAwkward)];
    return in.FloatBits();
}

PointF Point(FuzzInput& in) {
    const float x = Coordinate(in);
    return {x, Coordinate(in)};
}

struct FuzzShape {
    Shape shape;
    bool boundsCurrent = false;  // UpdateBounds ran after the last change
};

// Stored vertices, mostly few, sometimes up to kMostStored; VertexCount mostly the
// stored number, sometimes a little less (even negative) or any int32; bounds either
// current or any two points.
FuzzShape ReadShape(FuzzInput& in) {
    FuzzShape result;
    Shape& shape = result.shape;
    const std::uint8_t size = in.Byte();
    const std::size_t stored = size < 200   ? size % 16
                               : size < 250 ? size % 64
                                            : in.U16() % (kMostStored + 1);
    for (std::size_t i = 0; i < stored; ++i) shape.Vertices.push_back(Point(in));
    const std::uint8_t countMode = in.Byte();
    const auto storedCount = static_cast<std::int32_t>(stored);
    shape.VertexCount = countMode < 224   ? storedCount
                        : countMode < 240 ? storedCount - countMode % 4
                                          : in.I32();
    shape.Position = Point(in);
    if (in.Byte() % 4 != 0) {
        UpdateBounds(shape);
        result.boundsCurrent = true;
    } else {
        shape.BoundsMin = Point(in);
        shape.BoundsMax = Point(in);
    }
    return result;
}

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool SameBits(const PointF& a, const PointF& b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

bool SameVertices(const std::vector<PointF>& a, const std::vector<PointF>& b, std::size_t from,
                  std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (!SameBits(a[i], b[i])) return false;
    }
    return true;
}

// Integer-valued and within the exact oracle's range.
bool IsExactInteger(float v) { return std::fabs(v) <= kExactLimit && v == std::nearbyint(v); }
bool IsExactInteger(const PointF& p) { return IsExactInteger(p.x) && IsExactInteger(p.y); }
IntPoint ToIntPoint(const PointF& p) {
    return {static_cast<std::int64_t>(p.x), static_cast<std::int64_t>(p.y)};
}

// The absolute vertices as exact integers, when the shape is one the oracle speaks for.
bool ExactOutline(const FuzzShape& source, std::vector<IntPoint>& outline) {
    const Shape& shape = source.shape;
    if (!source.boundsCurrent ||
        shape.VertexCount != static_cast<std::int32_t>(shape.Vertices.size()) ||
        shape.VertexCount > kExactMostVertices || !IsExactInteger(shape.Position)) {
        return false;
    }
    outline.clear();
    for (std::int32_t i = 0; i < shape.VertexCount; ++i) {
        const PointF v = AbsoluteVertex(shape, i);
        if (!IsExactInteger(v) || !IsExactInteger(shape.Vertices[static_cast<std::size_t>(i)]))
            return false;
        outline.push_back(ToIntPoint(v));
    }
    return true;
}

// Every coordinate in use is finite and within `limit`, relative ones within `relative`.
bool Moderate(const Shape& shape, float limit, float relative) {
    const auto within = [](float v, float bound) { return std::fabs(v) <= bound; };
    if (!within(shape.Position.x, limit) || !within(shape.Position.y, limit)) return false;
    for (std::int32_t i = 0; i < UsedVertexCount(shape); ++i) {
        const PointF& v = shape.Vertices[static_cast<std::size_t>(i)];
        if (!within(v.x, relative) || !within(v.y, relative)) return false;
    }
    return true;
}

void CheckUsedVertexCount(const Shape& shape) {
    const std::int32_t used = UsedVertexCount(shape);
    FUZZ_CHECK(used >= 0 && static_cast<std::size_t>(used) <= shape.Vertices.size());
    if (shape.VertexCount >= 0 &&
        static_cast<std::size_t>(shape.VertexCount) <= shape.Vertices.size()) {
        FUZZ_CHECK(used == shape.VertexCount);
    }
}

// True when PointInShape holds for some vertex of `inner` in `outer`.
bool AnyVertexInsideByDefinition(const Shape& inner, const Shape& outer) {
    for (std::int32_t k = 0; k < UsedVertexCount(inner); ++k) {
        if (PointInShape(AbsoluteVertex(inner, k), outer)) return true;
    }
    return false;
}

// The plane sweep in place of the trees (it takes over only on large outlines in
// ShapesIntersect): the same meeting, and marks from which the vertex tests still give
// PointInShape's answers, walking runs of outer edges and cells of outer vertices alike
// (the cells, too, are taken only on long edges in ShapesIntersect).
void CheckSweptEdgePairs(const Shape& a, const Shape& b) {
    static OutlineTree treeA;
    static OutlineTree treeB;
    static NearEdges near;
    static VertexContainment containment;
    if (!BuildOutlineTree(a, treeA) || !BuildOutlineTree(b, treeB)) return;
    const bool meet = SearchEdgePairs(treeA, treeB, near, PairSearch::Complete, PairSweep::Never);
    FUZZ_CHECK(SearchEdgePairs(treeA, treeB, near, PairSearch::Complete, PairSweep::Always) ==
               meet);
    const bool aInB = AnyVertexInsideByDefinition(a, b);
    const bool bInA = AnyVertexInsideByDefinition(b, a);
    for (const OuterPieces pieces : {OuterPieces::RunsUntilLong, OuterPieces::Cells}) {
        FUZZ_CHECK(containment.AnyVertexInside(treeA, near.a, b, treeB, pieces) == aInB);
        FUZZ_CHECK(containment.AnyVertexInside(treeB, near.b, a, treeA, pieces) == bInA);
    }
}

void CheckIntersection(const FuzzShape& a, const FuzzShape& b) {
    const bool verdict = ShapesIntersect(a.shape, b.shape);
    FUZZ_CHECK(verdict == ShapesIntersectDefinition(a.shape, b.shape));
    // The definition is an "or" of tests that are each symmetric in the two shapes.
    FUZZ_CHECK(verdict == ShapesIntersect(b.shape, a.shape));

    // A shape meets itself exactly when it has three vertices and its box is not
    // inverted: every edge touches itself, whatever its coordinates.
    for (const Shape* s : {&a.shape, &b.shape}) {
        const bool boxUpright =
            !(s->BoundsMax.x < s->BoundsMin.x) && !(s->BoundsMax.y < s->BoundsMin.y);
        FUZZ_CHECK(ShapesIntersect(*s, *s) == (UsedVertexCount(*s) >= 3 && boxUpright));
    }
    // Nothing of one call reaches the next.
    FUZZ_CHECK(ShapesIntersect(a.shape, b.shape) == verdict);
    CheckSweptEdgePairs(a.shape, b.shape);

    std::vector<IntPoint> outlineA;
    std::vector<IntPoint> outlineB;
    if (ExactOutline(a, outlineA) && ExactOutline(b, outlineB)) {
        FUZZ_CHECK(verdict == ExactShapesMeet(outlineA, outlineB));
    }
}

void CheckPointInShape(const FuzzShape& source, const PointF& probe) {
    const Shape& shape = source.shape;
    const bool inside = PointInShape(probe, shape);
    std::vector<IntPoint> outline;
    if (IsExactInteger(probe) && ExactOutline(source, outline)) {
        FUZZ_CHECK(inside == ExactContains(ToIntPoint(probe), outline));
    }
    // Every vertex lies on the outline, so it is inside, once the box is current and no
    // difference can overflow (relative coordinates within the box's 99999 start).
    if (source.boundsCurrent && UsedVertexCount(shape) >= 3 && Moderate(shape, 1e37f, 99999.0f)) {
        const std::int32_t n = std::min(UsedVertexCount(shape), 8);
        for (std::int32_t i = 0; i < n; ++i)
            FUZZ_CHECK(PointInShape(AbsoluteVertex(shape, i), shape));
    }
}

void CheckSegments(const PointF& p, const PointF& q, const PointF& r, const PointF& s) {
    const bool meet = SegmentsIntersect(p, q, r, s);
    FUZZ_CHECK(meet == SegmentsIntersect(r, s, p, q));
    FUZZ_CHECK(SegmentsIntersect(p, q, p, q));
    if (IsExactInteger(p) && IsExactInteger(q) && IsExactInteger(r) && IsExactInteger(s)) {
        FUZZ_CHECK(meet ==
                   ExactSegmentsMeet(ToIntPoint(p), ToIntPoint(q), ToIntPoint(r), ToIntPoint(s)));
    }
}

void CheckSignedAngle(double a, double b) {
    const double angle = SignedAngle(a, b);
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    FUZZ_CHECK(angle > -kPi && angle <= kPi);
    if (std::fabs(b) <= 0.001) FUZZ_CHECK(angle == (a > 0 ? kPi / 2 : a < 0 ? -kPi / 2 : 0.0));
}

// AddVertex with any count and any point: exactly one of its outcomes (append, move the
// previous vertex, ignore), the one its rules choose, and nothing else changed.
void CheckAddVertex(const Shape& before, std::int32_t countBefore, float x, float y) {
    Shape shape = before;
    std::int32_t count = countBefore;
    int messages = 0;
    {
        ScopedMessageSink sink([&messages](std::string_view text) {
            FUZZ_CHECK(text == "エラー");
            ++messages;
        });
        AddVertex(shape, x, y, count);
    }
    FUZZ_CHECK(SameBits(shape.Position, before.Position));
    FUZZ_CHECK(SameBits(shape.BoundsMin, before.BoundsMin) &&
               SameBits(shape.BoundsMax, before.BoundsMax));
    FUZZ_CHECK(shape.FillColor == before.FillColor);

    const std::size_t stored = before.Vertices.size();
    const bool unchangedStorage =
        shape.Vertices.size() == stored && SameVertices(shape.Vertices, before.Vertices, 0, stored);
    const bool ignored =
        unchangedStorage && count == countBefore && shape.VertexCount == before.VertexCount;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        FUZZ_CHECK(ignored && messages == 0);
        return;
    }

    const auto k = static_cast<std::size_t>(
        std::clamp<std::int64_t>(countBefore, 0, static_cast<std::int64_t>(stored)));
    const PointF point{x, y};
    const auto next = static_cast<std::int32_t>(k + 1);
    const bool appended =
        shape.Vertices.size() == k + 1 && count == next && shape.VertexCount == next &&
        SameVertices(shape.Vertices, before.Vertices, 0, k) && SameBits(shape.Vertices[k], point);
    const bool moved = k >= 2 && shape.Vertices.size() == stored && count == countBefore &&
                       shape.VertexCount == before.VertexCount &&
                       SameBits(shape.Vertices[k - 1], point) &&
                       SameVertices(shape.Vertices, before.Vertices, 0, k - 1) &&
                       SameVertices(shape.Vertices, before.Vertices, k, stored);
    FUZZ_CHECK(messages <= 1);
    if (k == 0) {
        FUZZ_CHECK(appended && messages == 0);
        return;
    }
    const PointF& previous = before.Vertices[k - 1];
    const float distance = PointDistance(previous, point);
    if (!(distance > 4.0f)) {
        FUZZ_CHECK(ignored && messages == 0);
        return;
    }
    if (k == 1) {
        FUZZ_CHECK(appended && messages == 0);
        return;
    }
    const float product = static_cast<float>(
        double{distance} * double{PointDistance(before.Vertices[k - 2], previous)});
    FUZZ_CHECK(messages == (product < 0.1f ? 1 : 0));
    // A zero product (the previous vertex repeats the one before) has no turn to judge:
    // the point takes the previous vertex's place, healing the repeat.
    if (product == 0.0f) FUZZ_CHECK(moved);
    FUZZ_CHECK(appended || moved);
}

// CenterShape and UpdateBounds on a shape whose VertexCount may point past its storage:
// only the vertices in use change, the count and the storage never do.
void CheckUpkeep(const Shape& before, bool finiteInput) {
    const std::int32_t used = UsedVertexCount(before);
    Shape shape = before;
    CenterShape(shape);
    FUZZ_CHECK(shape.VertexCount == before.VertexCount &&
               shape.Vertices.size() == before.Vertices.size());
    FUZZ_CHECK(SameVertices(shape.Vertices, before.Vertices, static_cast<std::size_t>(used),
                            before.Vertices.size()));
    if (used == 0) FUZZ_CHECK(SameBits(shape.Position, before.Position));
    if (finiteInput) {
        // Means and differences of values below 1e30 stay finite.
        FUZZ_CHECK(std::isfinite(shape.Position.x) && std::isfinite(shape.Position.y));
        for (std::int32_t i = 0; i < used; ++i) {
            const PointF& v = shape.Vertices[static_cast<std::size_t>(i)];
            FUZZ_CHECK(std::isfinite(v.x) && std::isfinite(v.y));
        }
    }

    UpdateBounds(shape);
    if (used == 0) {
        FUZZ_CHECK(SameBits(shape.BoundsMin, before.BoundsMin) &&
                   SameBits(shape.BoundsMax, before.BoundsMax));
    } else if (finiteInput) {
        FUZZ_CHECK(shape.BoundsMin.x <= shape.BoundsMax.x &&
                   shape.BoundsMin.y <= shape.BoundsMax.y);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const FuzzShape a = ReadShape(in);
    const FuzzShape b = ReadShape(in);
    const PointF probe = Point(in);
    const PointF p = Point(in);
    const PointF q = Point(in);
    const PointF r = Point(in);
    const PointF s = Point(in);
    const std::int32_t count =
        in.Byte() < 128 ? static_cast<std::int32_t>(in.Byte() % (a.shape.Vertices.size() + 3)) - 1
                        : in.I32();
    const PointF entered = Point(in);
    const double sine = in.Byte() < 128
                            ? double{Coordinate(in)}
                            : std::bit_cast<double>(std::uint64_t{in.U32()} << 32 | in.U32());
    const double cosine = in.Byte() < 128
                              ? double{Coordinate(in)}
                              : std::bit_cast<double>(std::uint64_t{in.U32()} << 32 | in.U32());

    CheckUsedVertexCount(a.shape);
    CheckUsedVertexCount(b.shape);
    CheckIntersection(a, b);
    CheckPointInShape(a, probe);
    CheckPointInShape(b, probe);
    CheckSegments(p, q, r, s);
    CheckSignedAngle(sine, cosine);
    CheckAddVertex(a.shape, count, entered.x, entered.y);
    CheckUpkeep(a.shape, Moderate(a.shape, 1e30f, 1e30f));
    CheckUpkeep(b.shape, Moderate(b.shape, 1e30f, 1e30f));
    return 0;
}
