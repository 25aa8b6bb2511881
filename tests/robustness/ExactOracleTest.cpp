// PointInShape and ShapesIntersect against an exact closed test in integer arithmetic,
// on shapes whose coordinates are small integers.
//
// Why the float kernel must agree exactly on these inputs:
//  - Every absolute coordinate is an integer of magnitude at most kLimit = 1024 (and so is
//    Position), so vertex sums and differences are integers below 2^12, and each cross or
//    dot product of two differences is an integer below 2 * 2^22 = 2^23 < 2^24: every
//    AddPoints, SubtractPoints, CrossProduct and DotProduct result is exact in float.
//  - SegmentsIntersect tests the sign of d1 * d2 rounded to float. Both factors are
//    integers, so a nonzero product is at least 1 and rounding keeps its sign: the side
//    tests and the extent comparisons are exactly the integer ones.
//  - SignedAngle's guard |b| <= 0.001 cannot misjudge a direction here: b is an integer
//    dot product, so the guard is taken only for b == 0, where the true angle is exactly
//    +-pi/2 (a != 0) or the point is a vertex (a == b == 0), which the border rule of
//    PointInShape has already answered (c == 0 and d <= 0). Every other term is atan in
//    double with pi taken as 3.1415926535, within 1e-9 of the true angle.
//  - The float angle sum is rounded after each of at most kMostVertices additions; its
//    partial sums stay below kMostVertices * pi < 2^8, so each rounding errs by less than
//    2^-16 and the sum by less than kMostVertices * 2^-16 < 0.001. It is thus within 0.001
//    of 2 pi w for the winding number w, and |sum| > 0.1 decides w != 0 exactly.
// So on these inputs PointInShape is "on the outline, or nonzero winding", and
// ShapesIntersect is "outlines meet, or a vertex of one lies in the other" (which, with
// closed regions, is the same as "the regions share a point").

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Geometry.h"

namespace {

constexpr int kLimit = 1024;
constexpr int kMostVertices = 48;

struct IntPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// A polygon as absolute integer vertices, with the Position the kernel's shape gets.
struct IntShape {
    std::vector<IntPoint> vertices;
    IntPoint position;
};

std::int64_t Cross(IntPoint o, IntPoint a, IntPoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::int64_t Dot(IntPoint o, IntPoint a, IntPoint b) {
    return (a.x - o.x) * (b.x - o.x) + (a.y - o.y) * (b.y - o.y);
}

// Closed segment ab contains p.
bool OnSegment(IntPoint p, IntPoint a, IntPoint b) {
    return Cross(p, a, b) == 0 && Dot(p, a, b) <= 0;
}

int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

// The closed segments pq and rs share a point.
bool ExactSegmentsMeet(IntPoint p, IntPoint q, IntPoint r, IntPoint s) {
    const int o1 = Sign(Cross(p, q, r));
    const int o2 = Sign(Cross(p, q, s));
    const int o3 = Sign(Cross(r, s, p));
    const int o4 = Sign(Cross(r, s, q));
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;
    return OnSegment(r, p, q) || OnSegment(s, p, q) || OnSegment(p, r, s) || OnSegment(q, r, s);
}

// Winding number of the closed outline around p, which must not lie on it: signed
// crossings of the rightward ray from p, counting an edge's lower end in and its upper
// end out.
int WindingNumber(IntPoint p, const std::vector<IntPoint>& outline) {
    int winding = 0;
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        const IntPoint a = outline[k];
        const IntPoint b = outline[(k + 1) % n];
        if (a.y <= p.y) {
            if (b.y > p.y && Cross(a, b, p) > 0) ++winding;
        } else if (b.y <= p.y && Cross(a, b, p) < 0) {
            --winding;
        }
    }
    return winding;
}

// The closed nonzero-winding region of the outline contains p. Fewer than three
// vertices make no region.
bool ExactContains(IntPoint p, const std::vector<IntPoint>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (OnSegment(p, outline[k], outline[(k + 1) % n])) return true;
    }
    return WindingNumber(p, outline) != 0;
}

bool ExactShapesMeet(const std::vector<IntPoint>& a, const std::vector<IntPoint>& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (ExactSegmentsMeet(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) {
                return true;
            }
        }
    }
    for (const IntPoint& v : a) {
        if (ExactContains(v, b)) return true;
    }
    for (const IntPoint& v : b) {
        if (ExactContains(v, a)) return true;
    }
    return false;
}

PointF ToPointF(IntPoint p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// The kernel's shape: vertices relative to the integer Position, all in use, current box.
Shape ToShape(const IntShape& source) {
    Shape shape;
    shape.Position = ToPointF(source.position);
    for (const IntPoint& v : source.vertices) {
        shape.Vertices.push_back(ToPointF({v.x - source.position.x, v.y - source.position.y}));
    }
    shape.VertexCount = static_cast<std::int32_t>(source.vertices.size());
    UpdateBounds(shape);
    return shape;
}

std::string Describe(const IntShape& shape) {
    std::ostringstream out;
    out << "position (" << shape.position.x << ", " << shape.position.y << "), vertices";
    for (const IntPoint& v : shape.vertices) out << " (" << v.x << ", " << v.y << ")";
    return out.str();
}

// How one family of test shapes is drawn.
struct Family {
    const char* name;
    int coordinateRange;  // absolute coordinates in [-range, range]
    int largestExtent;    // each shape's vertices lie in a square of at most this side
    int fewestVertices;
    int mostVertices;
    int pairs;  // shape pairs drawn
};

class ShapeSource {
public:
    explicit ShapeSource(std::uint32_t seed) : random_(seed) {}

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    IntPoint Point(int range) { return {Uniform(-range, range), Uniform(-range, range)}; }

    IntShape Shape(const Family& family) {
        IntShape shape;
        const int range = family.coordinateRange;
        const int extent = Uniform(1, family.largestExtent);
        const IntPoint corner{Uniform(-range, range - extent), Uniform(-range, range - extent)};
        const int n = Uniform(family.fewestVertices, family.mostVertices);
        for (int i = 0; i < n; ++i) {
            shape.vertices.push_back(
                {corner.x + Uniform(0, extent), corner.y + Uniform(0, extent)});
        }
        // Position anywhere in range: the vertices are stored relative to it.
        shape.position = Point(family.coordinateRange);
        return shape;
    }

private:
    std::mt19937 random_;
};

// Points that probe a shape: its vertices, the integer midpoints of its edges (on the
// border), and random points in and around its range.
std::vector<IntPoint> ProbePoints(const IntShape& shape, int range, ShapeSource& source) {
    std::vector<IntPoint> probes = shape.vertices;
    const std::size_t n = shape.vertices.size();
    for (std::size_t k = 0; k < n; ++k) {
        const IntPoint a = shape.vertices[k];
        const IntPoint b = shape.vertices[(k + 1) % n];
        if ((a.x + b.x) % 2 == 0 && (a.y + b.y) % 2 == 0) {
            probes.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
        }
    }
    for (int i = 0; i < 24; ++i) probes.push_back(source.Point(std::min(range + 1, kLimit)));
    return probes;
}

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

using IntersectionTest = bool (*)(const Shape&, const Shape&);
const std::pair<const char*, IntersectionTest> kIntersectionTests[] = {
    {"ShapesIntersect", &ShapesIntersect},
    {"ShapesIntersectDefinition", &ShapesIntersectDefinition},
};

class ExactOracle : public testing::TestWithParam<Family> {};

TEST_P(ExactOracle, KernelTestsAgreeWithIntegerArithmetic) {
    const Family& family = GetParam();
    ASSERT_LE(family.coordinateRange, kLimit);
    ASSERT_LE(family.mostVertices, kMostVertices);
    ShapeSource source(20240611u + static_cast<std::uint32_t>(family.coordinateRange));

    int segmentMismatches = 0;
    int containmentMismatches = 0;
    int intersectionMismatches = 0;
    int intersecting = 0;
    for (int pair = 0; pair < family.pairs; ++pair) {
        const IntShape a = source.Shape(family);
        const IntShape b = source.Shape(family);
        const Shape shapeA = ToShape(a);
        const Shape shapeB = ToShape(b);

        for (const IntPoint& p : ProbePoints(a, family.coordinateRange, source)) {
            const bool expected = ExactContains(p, a.vertices);
            if (PointInShape(ToPointF(p), shapeA) != expected && ++containmentMismatches <= 3) {
                ADD_FAILURE() << "PointInShape((" << p.x << ", " << p.y << ")) should be "
                              << expected << " for " << Describe(a);
            }
        }

        // Every edge pair on its own, since ShapesIntersect's vertex tests would mask a
        // segment test that misses a touching pair.
        const std::size_t na = a.vertices.size();
        const std::size_t nb = b.vertices.size();
        for (std::size_t i = 0; i < na; ++i) {
            const IntPoint p = a.vertices[i];
            const IntPoint q = a.vertices[(i + 1) % na];
            for (std::size_t j = 0; j < nb; ++j) {
                const IntPoint r = b.vertices[j];
                const IntPoint s = b.vertices[(j + 1) % nb];
                if (SegmentsIntersect(ToPointF(p), ToPointF(q), ToPointF(r), ToPointF(s)) !=
                        ExactSegmentsMeet(p, q, r, s) &&
                    ++segmentMismatches <= 3) {
                    ADD_FAILURE() << "SegmentsIntersect should be " << ExactSegmentsMeet(p, q, r, s)
                                  << " for (" << p.x << ", " << p.y << ")-(" << q.x << ", " << q.y
                                  << ") and (" << r.x << ", " << r.y << ")-(" << s.x << ", " << s.y
                                  << ")";
                }
            }
        }

        const bool expected = ExactShapesMeet(a.vertices, b.vertices);
        intersecting += expected;
        for (const auto& [first, second, firstShape, secondShape] :
             {std::tie(a, b, shapeA, shapeB), std::tie(b, a, shapeB, shapeA)}) {
            // The accelerated test and the defining procedure it must match.
            for (const auto& [name, test] : kIntersectionTests) {
                if (test(firstShape, secondShape) != expected && ++intersectionMismatches <= 3) {
                    ADD_FAILURE() << name << " should be " << expected
                                  << "\n  a: " << Describe(first) << "\n  b: " << Describe(second);
                }
            }
        }
    }
    EXPECT_EQ(segmentMismatches, 0);
    EXPECT_EQ(containmentMismatches, 0);
    EXPECT_EQ(intersectionMismatches, 0);
    // The family must exercise both verdicts, or it tests only one side of the decision.
    EXPECT_GT(intersecting, family.pairs / 20);
    EXPECT_LT(intersecting, family.pairs - family.pairs / 20);
}

INSTANTIATE_TEST_SUITE_P(
    Families, ExactOracle,
    testing::Values(
        // A 9 x 9 grid: touching corners, shared and collinear edges, repeated vertices,
        // zero-length edges and self-crossings are everywhere.
        Family{"TinyGrid", 4, 6, 0, 8, 20000},
        // Few vertices on a small grid: degenerate triangles, slivers and the two-vertex
        // shapes that intersect nothing.
        Family{"SmallGridFewVertices", 8, 12, 2, 4, 20000},
        // Self-intersecting outlines of many vertices, with regions wound more than once.
        Family{"ManyVerticesMidRange", 100, 80, 10, kMostVertices, 1500},
        // The whole exact range: long edges, needles and near-parallel pairs.
        Family{"FullRange", kLimit, 2 * kLimit, 3, 12, 8000}),
    [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// Star polygons wind twice (or more) around their middle; the nonzero rule fills the
// middle although an even-odd test would leave it empty. Offsets move a small triangle
// from the middle outwards, so it lies in the doubly wound part, in a singly wound
// point, on a point of the star and outside.
TEST(ExactOracleStars, MultiplyWoundRegionsAreInside) {
    const IntShape pentagram{
        {{0, -100}, {59, 81}, {-95, -31}, {95, -31}, {-59, 81}},
        {3, 7},
    };
    const Shape star = ToShape(pentagram);
    EXPECT_EQ(WindingNumber({0, 0}, pentagram.vertices) % 2, 0);  // even-odd would say out
    for (int dy = -110; dy <= 110; dy += 5) {
        for (int dx = -110; dx <= 110; dx += 5) {
            SCOPED_TRACE(testing::Message() << "offset (" << dx << ", " << dy << ")");
            const IntShape triangle{{{dx, dy}, {dx + 4, dy}, {dx, dy + 3}}, {dx, dy}};
            EXPECT_EQ(PointInShape(ToPointF({dx, dy}), star),
                      ExactContains({dx, dy}, pentagram.vertices));
            for (const auto& [name, test] : kIntersectionTests) {
                SCOPED_TRACE(name);
                EXPECT_EQ(test(ToShape(triangle), star),
                          ExactShapesMeet(triangle.vertices, pentagram.vertices));
            }
        }
    }
}

}  // namespace
