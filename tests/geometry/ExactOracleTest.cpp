// SPDX-License-Identifier: MIT
// PointInShape, SegmentsIntersect and ShapesIntersect against the exact integer oracle
// of ExactOracle.h, on random integer shapes where the kernel's arithmetic is exact.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/Geometry.h"
#include "tests/geometry/ExactOracle.h"

using namespace shapes;

namespace {

constexpr int kLimit = kExactLimit;
constexpr int kMostVertices = kExactMostVertices;

// A polygon as absolute integer vertices, with the Position the kernel's shape gets.
struct IntShape {
    std::vector<IntPoint> vertices;
    IntPoint position;
};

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
