// SPDX-License-Identifier: MIT
// The image context's own rasteriser, pixel by pixel, against an exact oracle: at an
// integer device pixel ratio r, twice the device coordinates are integers (a surface
// point (x, y) lies at ((2x + 1) r, (2y + 1) r), the centre of device pixel (i, j) at
// (2i + 1, 2j + 1), and the pen's half width is r), so whether a centre lies within the
// pen or inside the outline is decided in integer arithmetic, touching included.

#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "qt/ImageContext.h"
#include "qt/PainterRaster.h"
#include "raster/PixelRaster.h"
#include "tests/qt/PixelRasterReference.h"

namespace {

constexpr QRgb Background = 0xFFFFFFFF;
constexpr QRgb PenColour = 0xFF000000;
constexpr ColorRef BrushRef = 0x000000FF;
constexpr QRgb BrushColour = 0xFFFF0000;
constexpr int Width = 40;   // surface pixels
constexpr int Height = 30;  // surface pixels

__extension__ typedef __int128 Wide;

QImage BlankImage(double ratio, int width = Width, int height = Height) {
    QImage image(static_cast<int>(width * ratio + 0.999), static_cast<int>(height * ratio + 0.999),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Background);
    return image;
}

struct Doubled {
    Wide x;
    Wide y;
};

Doubled Vertex(GdiPoint p, int ratio) {
    return {(2 * Wide{p.x} + 1) * ratio, (2 * Wide{p.y} + 1) * ratio};
}

// Whether c lies within `reach` of the segment ab, touching counts. The foot test and the
// end discs are exact; the band test compares cross^2 with reach^2 |ab|^2 in long double
// only when the products would overflow 128 bits.
bool WithinSegment(Doubled c, Doubled a, Doubled b, Wide reach) {
    const Wide abx = b.x - a.x;
    const Wide aby = b.y - a.y;
    const Wide acx = c.x - a.x;
    const Wide acy = c.y - a.y;
    const Wide along = abx * acx + aby * acy;
    const Wide length2 = abx * abx + aby * aby;
    if (along <= 0 || length2 == 0) return acx * acx + acy * acy <= reach * reach;
    if (along >= length2) {
        const Wide bcx = c.x - b.x;
        const Wide bcy = c.y - b.y;
        return bcx * bcx + bcy * bcy <= reach * reach;
    }
    const auto cross = static_cast<long double>(abx * acy - aby * acx);
    return cross * cross <= static_cast<long double>(reach * reach) * length2;
}

bool WithinPen(Doubled c, const std::vector<GdiPoint>& points, bool closed, int ratio) {
    const std::size_t n = points.size();
    if (n == 1) return WithinSegment(c, Vertex(points[0], ratio), Vertex(points[0], ratio), ratio);
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t k = 0; k < segments; ++k) {
        if (WithinSegment(c, Vertex(points[k], ratio), Vertex(points[(k + 1) % n], ratio), ratio))
            return true;
    }
    return false;
}

// Even-odd by a ray to the right; only centres off the outline are asked about.
bool InsideEvenOdd(Doubled c, const std::vector<GdiPoint>& points, int ratio) {
    bool inside = false;
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Doubled a = Vertex(points[k], ratio);
        const Doubled b = Vertex(points[(k + 1) % n], ratio);
        if ((a.y > c.y) == (b.y > c.y)) continue;
        const Wide side = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if ((side > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

QRgb Expected(int i, int j, const std::vector<GdiPoint>& points, bool closed, int ratio) {
    const Doubled centre{2 * Wide{i} + 1, 2 * Wide{j} + 1};
    if (WithinPen(centre, points, closed, ratio)) return PenColour;
    if (closed && InsideEvenOdd(centre, points, ratio)) return BrushColour;
    return Background;
}

// Compares every device pixel with the oracle, reporting the first few that differ;
// returns how many pen and brush pixels the oracle expects, so that a row can insist
// that its picture is not empty.
struct Tally {
    int pen = 0;
    int brush = 0;
};

Tally ExpectOraclePicture(const QImage& image, const std::vector<GdiPoint>& points, bool closed,
                          int ratio) {
    Tally tally;
    int mismatches = 0;
    for (int j = 0; j < image.height(); ++j) {
        for (int i = 0; i < image.width(); ++i) {
            const QRgb want = Expected(i, j, points, closed, ratio);
            tally.pen += want == PenColour;
            tally.brush += want == BrushColour;
            if (image.pixel(i, j) != want && ++mismatches <= 5) {
                ADD_FAILURE() << "device pixel (" << i << ", " << j << ") is " << std::hex
                              << image.pixel(i, j) << ", should be " << want << std::dec;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    return tally;
}

struct PathRow {
    const char* name;
    std::vector<GdiPoint> points;
};
void PrintTo(const PathRow& row, std::ostream* out) { *out << row.name; }

constexpr int Far = 100'000'000;

const PathRow OpenPaths[] = {
    {"GentleSlope", {{1, 2}, {30, 5}}},
    {"SteepSlope", {{3, 1}, {5, 22}}},
    {"SlopeOfAHalfAtTies", {{2, 3}, {22, 13}}},
    {"ZigzagOfSharpJoins", {{2, 2}, {20, 14}, {4, 20}, {28, 23}}},
    {"HairpinRoundJoin", {{2, 10}, {30, 11}, {3, 12}}},
    {"SinglePointDot", {{7, 7}}},
    {"RepeatedPointsKeepTheirJoins", {{5, 5}, {5, 5}, {12, 9}, {12, 9}, {12, 9}, {20, 3}, {20, 3}}},
    {"EndsPartlyOffTheImage", {{-3, 4}, {12, 40}, {45, -2}}},
    {"FarSlantAcross", {{-Far, -36'999'880}, {Far, 37'000'243}}},
    {"Int32EndsSlant", {{INT_MIN, 15 - 214'748'365}, {INT_MAX, 15 + 214'748'365}}},
    {"FarOffTheImage", {{Far, 10}, {Far + 50, 10}, {Far + 25, 60}}},
};

const PathRow ClosedPaths[] = {
    {"Triangle", {{1, 1}, {36, 6}, {9, 27}}},
    {"FivePointedStarWoundTwice", {{20, 1}, {31, 28}, {2, 11}, {38, 11}, {9, 28}}},
    {"BowTie", {{2, 2}, {37, 26}, {37, 3}, {3, 27}}},
    {"SpikeJoins", {{2, 14}, {38, 13}, {3, 15}, {37, 27}}},
    {"HalfPlaneFromInt32Ends",
     {{INT_MIN, 15 - 214'748'365},
      {INT_MAX, 15 + 214'748'365},
      {INT_MAX, INT_MAX},
      {INT_MIN, INT_MAX}}},
    {"BowTieCrossingOnTheImageFromFar",
     {{20 - Far, 15 - Far}, {20 + Far, 15 + Far + 7}, {20 + Far, 15 - Far}, {20 - Far, 15 + Far}}},
    {"TwoPointsAreASegment", {{3, 25}, {33, 4}}},
};

using PathCase = std::tuple<PathRow, int>;

std::string CaseName(const testing::TestParamInfo<PathCase>& info) {
    return std::string(std::get<0>(info.param).name) + "AtRatio" +
           std::to_string(std::get<1>(info.param));
}

class PolylinePen : public testing::TestWithParam<PathCase> {};

TEST_P(PolylinePen, PaintsExactlyTheCentresWithinHalfASurfacePixel) {
    const auto& [row, ratio] = GetParam();
    QImage image = BlankImage(ratio);
    ImageContext dc(image);
    dc.Paint(PolylinePaint{row.points});
    const Tally tally = ExpectOraclePicture(image, row.points, false, ratio);
    EXPECT_EQ(tally.brush, 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, PolylinePen,
                         testing::Combine(testing::ValuesIn(OpenPaths), testing::Values(1, 2)),
                         CaseName);

class PolygonFillAndPen : public testing::TestWithParam<PathCase> {};

TEST_P(PolygonFillAndPen, FillsEvenOddInsideAndPensTheOutline) {
    const auto& [row, ratio] = GetParam();
    QImage image = BlankImage(ratio);
    ImageContext dc(image);
    dc.Paint(PolygonPaint{row.points, BrushRef});
    const Tally tally = ExpectOraclePicture(image, row.points, true, ratio);
    EXPECT_GT(tally.pen, 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, PolygonFillAndPen,
                         testing::Combine(testing::ValuesIn(ClosedPaths), testing::Values(1, 2)),
                         CaseName);

// The rule worked by hand: the centre (x, y) is within half a pixel of the segment from
// (1, 1) to (5, 2) when |4 (y - 1) - (x - 1)| <= sqrt(17) / 2 = 2.06 with its foot on the
// segment; column 3 takes two pixels, since both lie 2 / sqrt(17) = 0.485 away.
TEST(PenRule, GentleSegmentTakesTheCentresWithinHalfAPixel) {
    QImage image = BlankImage(1, 8, 4);
    ImageContext dc(image);
    const GdiPoint segment[] = {{1, 1}, {5, 2}};
    dc.Paint(PolylinePaint{segment});
    std::vector<std::pair<int, int>> painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == PenColour) painted.push_back({x, y});
        }
    }
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {3, 1},
                                                       {3, 2}, {4, 2}, {5, 2}};
    EXPECT_EQ(painted, expected);
}

// A centre exactly half a width from the pen's path takes the pen (touching counts): the
// rows above and below a horizontal segment on a pixel boundary, as a finer ratio such
// as 1.5 puts one.
TEST(PenRule, CentresAtExactlyTheHalfWidthTakeThePen) {
    std::vector<std::uint32_t> pixels(12 * 6, 0);
    const PixelTarget target{pixels.data(), 12, 6, 12};
    const DevicePoint segment[] = {{2.0, 2.0}, {10.0, 2.0}};
    PaintPen(target, segment, false, 0.5, 1);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool onPen = (y == 1 || y == 2) && x >= 2 && x <= 9;
            EXPECT_EQ(pixels[static_cast<std::size_t>(y * 12 + x)], onPen ? 1u : 0u)
                << x << "," << y;
        }
    }
}

// Fills on their own: a centre on an edge the two triangles share belongs to exactly one.
TEST(EvenOddFill, TrianglesSharingAnEdgeTakeEachCentreOnItOnce) {
    std::vector<std::uint32_t> first(16 * 16, 0);
    std::vector<std::uint32_t> second(16 * 16, 0);
    const PixelTarget a{first.data(), 16, 16, 16};
    const PixelTarget b{second.data(), 16, 16, 16};
    // The square from centre (1.5, 1.5) to (13.5, 13.5), cut along its diagonal, which
    // runs through the centres (i + 0.5, i + 0.5).
    const DevicePoint upper[] = {{1.5, 1.5}, {13.5, 1.5}, {13.5, 13.5}};
    const DevicePoint lower[] = {{1.5, 1.5}, {13.5, 13.5}, {1.5, 13.5}};
    EvenOddFiller filler;
    filler.Fill(a, upper, 1);
    filler.Fill(b, lower, 2);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool inSquare = x >= 1 && x < 13 && y >= 1 && y < 13;
            const std::size_t k = static_cast<std::size_t>(y * 16 + x);
            EXPECT_EQ((first[k] != 0) + (second[k] != 0), inSquare ? 1 : 0) << x << "," << y;
        }
    }
}

TEST(EmptyBoxes, PaintNothing) {
    const struct {
        const char* name;
        int left, top, right, bottom;
    } boxes[] = {{"ZeroWidth", 5, 5, 5, 12},
                 {"ZeroHeight", 5, 5, 12, 5},
                 {"Inverted", 12, 12, 5, 5},
                 {"InvertedAtTheInt32Ends", INT_MAX, INT_MAX, INT_MIN, INT_MIN}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        QImage image = BlankImage(1);
        ImageContext dc(image);
        dc.Paint(RectanglePaint{box.left, box.top, box.right, box.bottom, BrushRef});
        dc.Paint(EllipsePaint{box.left, box.top, box.right, box.bottom, BrushRef});
        EXPECT_EQ(image, BlankImage(1));
    }
}

// Ellipses are copied from stamps drawn once per size and phase; every copy must be what
// drawing that ellipse in place gives, wherever it lands, at whole and fractional ratios.
struct EllipseRow {
    const char* name;
    int width;
    int height;
};
void PrintTo(const EllipseRow& row, std::ostream* out) { *out << row.name; }

using EllipseCase = std::tuple<EllipseRow, double>;

class EllipseStampCopy : public testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseStampCopy, EqualsTheEllipseDrawnInPlace) {
    const auto& [row, ratio] = GetParam();
    const GdiPoint corners[] = {{5, 5},  {6, 5},   {5, 8},   {0, 0},   {-2, -3},
                                {-3, 9}, {37, 27}, {38, -2}, {17, 28}, {5, 5}};
    // A black brush is the pen's colour too, as the editor's vertex markers have it: the
    // stamp is then copied as runs of marked pixels whatever their mark.
    const struct {
        const char* name;
        ColorRef brush;
    } brushes[] = {{"RedBrush", BrushRef}, {"BlackBrushAsThePen", 0x00000000}};
    QImage image = BlankImage(ratio);
    ImageContext dc(image);  // one context, so later corners reuse the stamps
    for (const auto& brush : brushes) {
        for (const GdiPoint& corner : corners) {
            SCOPED_TRACE(testing::Message()
                         << brush.name << ", corner " << corner.x << "," << corner.y);
            image = BlankImage(ratio);
            dc.Paint(EllipsePaint{corner.x, corner.y, corner.x + row.width, corner.y + row.height,
                                  brush.brush});
            QImage direct = BlankImage(ratio);
            PaintPathWithPainter(
                direct,
                EllipsePath(corner.x, corner.y, corner.x + row.width, corner.y + row.height),
                ToQColor(brush.brush));
            EXPECT_EQ(image, direct);
            const bool reachesImage = corner.x + row.width > 0 && corner.x < Width &&
                                      corner.y + row.height > 0 && corner.y < Height;
            EXPECT_EQ(image != BlankImage(ratio), reachesImage);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseStampCopy,
                         testing::Combine(testing::Values(EllipseRow{"VertexMarker4x4", 4, 4},
                                                          EllipseRow{"PositionMarker6x6", 6, 6},
                                                          EllipseRow{"Wide11x7", 11, 7},
                                                          EllipseRow{"Narrow2x3", 2, 3}),
                                          testing::Values(1.0, 1.5, 2.0)),
                         [](const testing::TestParamInfo<EllipseCase>& info) {
                             const double ratio = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "AtRatio" +
                                    std::to_string(static_cast<int>(ratio)) + "_" +
                                    std::to_string(static_cast<int>(ratio * 10) % 10);
                         });

// More kinds of ellipse than the context keeps stamps of, drawn through one context in
// two rounds: the stamps drawn anew after others gave way still equal the ellipses drawn in
// place.
TEST(EllipseStampCache, KindsPastItsCapacityStillMatchTheEllipsesDrawnInPlace) {
    QImage image;
    ImageContext dc(image);
    for (int round = 0; round < 2; ++round) {
        for (int side = 1; side <= 24; ++side) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", side " << side);
            image = BlankImage(1.5);
            dc.Paint(EllipsePaint{3, 2, 3 + side, 2 + side, BrushRef});
            QImage direct = BlankImage(1.5);
            PaintPathWithPainter(direct, EllipsePath(3, 2, 3 + side, 2 + side), ToQColor(BrushRef));
            ASSERT_EQ(image, direct);
        }
    }
}

// The fast pen and fill against the plain reference routines, pixel for pixel, on seeded
// random paths drawn to provoke the cases where a cheaper computation could part from the
// reference: centres hit exactly, half-pixel offsets, the finer ratios, repeated points,
// axis-aligned and diagonal steps, positions far off the target or at the int32 ends,
// and small targets that every path crosses the edges of. Rows of a target carry pixels
// past its width that nothing may paint.
enum class Placement {
    SurfacePixelCentres,   // the image context's points: ((x + 0.5) r, (y + 0.5) r)
    HalfPixelGrid,         // multiples of half a device pixel
    ArbitraryDoubles,      // anywhere, no grid at all
    AxisAndDiagonalSteps,  // each point a step along an axis or a diagonal from the last
    FarAndNear,            // some points at or near the int32 ends, scaled by the ratio
};

struct DifferentialRow {
    const char* name;
    Placement placement;
    double ratio;
};
void PrintTo(const DifferentialRow& row, std::ostream* out) { *out << row.name; }

class PathMaker {
public:
    PathMaker(const DifferentialRow& row, unsigned seed) : row_(row), random_(seed) {}

    // A target of a few device pixels, with rows padded past the width.
    void MakeTarget(std::vector<std::uint32_t>& pixels, PixelTarget& target) {
        target.width = Between(1, 24);
        target.height = Between(1, 20);
        target.stride = target.width + Between(0, 3);
        pixels.assign(static_cast<std::size_t>(target.stride * target.height), Blank);
        target.pixels = pixels.data();
    }

    std::vector<DevicePoint> MakePath(const PixelTarget& target) {
        std::vector<DevicePoint> points(static_cast<std::size_t>(Between(1, 8)));
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (k > 0 && Chance(0.2)) {
                points[k] = points[k - 1];  // repeated point
                continue;
            }
            points[k] = k > 0 ? MakePoint(target, points[k - 1]) : FirstPoint(target);
        }
        return points;
    }

    // The ratio's half pen width mostly; now and then any width.
    double HalfWidth() {
        return Chance(0.8) ? 0.5 * row_.ratio : std::uniform_real_distribution(0.05, 3.0)(random_);
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    static constexpr std::uint32_t Blank = 0x12345678;

private:
    int Between(int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random_); }

    // Surface pixel centres reach three surface pixels past each edge of the target.
    double CentreCoordinate(int deviceSize) {
        const int surface = static_cast<int>(deviceSize / row_.ratio);
        return (Between(-3, surface + 3) + 0.5) * row_.ratio;
    }

    // Steps start from a surface pixel centre; the other placements place every point.
    DevicePoint FirstPoint(const PixelTarget& target) {
        if (row_.placement != Placement::AxisAndDiagonalSteps) return MakePoint(target, {});
        return {CentreCoordinate(target.width), CentreCoordinate(target.height)};
    }

    DevicePoint MakePoint(const PixelTarget& target, DevicePoint last) {
        const double r = row_.ratio;
        switch (row_.placement) {
            case Placement::SurfacePixelCentres:
                return {CentreCoordinate(target.width), CentreCoordinate(target.height)};
            case Placement::HalfPixelGrid:
                return {Between(-4, 2 * target.width + 4) * 0.5,
                        Between(-4, 2 * target.height + 4) * 0.5};
            case Placement::ArbitraryDoubles: {
                std::uniform_real_distribution<double> x(-3.0, target.width + 3.0);
                std::uniform_real_distribution<double> y(-3.0, target.height + 3.0);
                return {x(random_), y(random_)};
            }
            case Placement::AxisAndDiagonalSteps: {
                const double step = Between(-6, 6) * 0.5 * r;
                switch (Between(0, 3)) {
                    case 0: return {last.x + step, last.y};
                    case 1: return {last.x, last.y + step};
                    case 2: return {last.x + step, last.y + step};
                    default: return {last.x + step, last.y - step};
                }
            }
            case Placement::FarAndNear: {
                const double ends[] = {(INT_MIN + 0.5) * r, (INT_MAX + 0.5) * r, (1e8 + 0.5) * r,
                                       (-1e8 + 0.5) * r};
                const auto coordinate = [&](int size) {
                    return Chance(0.4) ? ends[Between(0, 3)] : CentreCoordinate(size);
                };
                return {coordinate(target.width), coordinate(target.height)};
            }
        }
        return {};
    }

    DifferentialRow row_;
    std::mt19937 random_;
};

std::string Describe(const std::vector<DevicePoint>& points, double halfWidth, bool closed) {
    std::ostringstream out;
    out.precision(17);
    out << (closed ? "closed" : "open") << " path, half width " << halfWidth << ":";
    for (const DevicePoint& p : points) out << " (" << p.x << ", " << p.y << ")";
    return out.str();
}

// The index of the first pixel that differs, or -1.
long FirstDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] != b[k]) return static_cast<long>(k);
    }
    return -1;
}

class FastRasterAgainstReference : public testing::TestWithParam<DifferentialRow> {};

TEST_P(FastRasterAgainstReference, PaintsTheReferencePixelsExactly) {
    constexpr int Cases = 3000;
    constexpr std::uint32_t Ink = 0xFF000000;
    int pensDrawn = 0;
    int fillsDrawn = 0;
    EvenOddFiller filler;  // one filler throughout, so that its kept buffers are exercised
    for (int c = 0; c < Cases; ++c) {
        PathMaker maker(GetParam(), static_cast<unsigned>(c));
        std::vector<std::uint32_t> fast;
        PixelTarget target;
        maker.MakeTarget(fast, target);
        const std::vector<DevicePoint> points = maker.MakePath(target);
        const double halfWidth = maker.HalfWidth();
        const bool closed = maker.Chance(0.5);
        SCOPED_TRACE(testing::Message()
                     << "case " << c << ", target " << target.width << "x" << target.height
                     << " stride " << target.stride << ", " << Describe(points, halfWidth, closed));
        std::vector<std::uint32_t> reference = fast;
        PixelTarget referenceTarget = target;
        referenceTarget.pixels = reference.data();

        const auto blank = [&] { std::fill(fast.begin(), fast.end(), PathMaker::Blank); };
        PaintPen(target, points, closed, halfWidth, Ink);
        ReferencePen(referenceTarget, points, closed, halfWidth, Ink);
        ASSERT_EQ(FirstDifference(fast, reference), -1) << "pen";
        pensDrawn += fast != std::vector<std::uint32_t>(fast.size(), PathMaker::Blank);

        blank();
        std::fill(reference.begin(), reference.end(), PathMaker::Blank);
        filler.Fill(target, points, Ink);
        ReferenceFill(referenceTarget, points, Ink);
        ASSERT_EQ(FirstDifference(fast, reference), -1) << "fill";
        fillsDrawn += fast != std::vector<std::uint32_t>(fast.size(), PathMaker::Blank);
    }
    // The rows must reach the target often enough to mean something.
    EXPECT_GT(pensDrawn, Cases / 4);
    EXPECT_GT(fillsDrawn, Cases / 20);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, FastRasterAgainstReference,
    testing::Values(
        DifferentialRow{"SurfacePixelCentresAtRatio1", Placement::SurfacePixelCentres, 1.0},
        DifferentialRow{"SurfacePixelCentresAtRatio1_25", Placement::SurfacePixelCentres, 1.25},
        DifferentialRow{"SurfacePixelCentresAtRatio1_5", Placement::SurfacePixelCentres, 1.5},
        DifferentialRow{"SurfacePixelCentresAtRatio2", Placement::SurfacePixelCentres, 2.0},
        DifferentialRow{"HalfPixelGrid", Placement::HalfPixelGrid, 1.0},
        DifferentialRow{"ArbitraryDoubles", Placement::ArbitraryDoubles, 1.5},
        DifferentialRow{"AxisAndDiagonalStepsAtRatio1", Placement::AxisAndDiagonalSteps, 1.0},
        DifferentialRow{"AxisAndDiagonalStepsAtRatio1_25", Placement::AxisAndDiagonalSteps, 1.25},
        DifferentialRow{"AxisAndDiagonalStepsAtRatio2", Placement::AxisAndDiagonalSteps, 2.0},
        DifferentialRow{"FarAndNearAtRatio1", Placement::FarAndNear, 1.0},
        DifferentialRow{"FarAndNearAtRatio1_5", Placement::FarAndNear, 1.5}),
    [](const testing::TestParamInfo<DifferentialRow>& info) {
        return std::string(info.param.name);
    });

}  // namespace
