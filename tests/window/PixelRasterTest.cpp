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
#include <string>
#include <vector>

#include "ImageContext.h"
#include "PainterRaster.h"
#include "PixelRaster.h"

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
    dc.PaintPolyline(row.points);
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
    dc.PaintPolygon(row.points, BrushRef);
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
    dc.PaintPolyline(segment);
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
        dc.PaintRectangle(box.left, box.top, box.right, box.bottom, BrushRef);
        dc.PaintEllipse(box.left, box.top, box.right, box.bottom, BrushRef);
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
    QImage image = BlankImage(ratio);
    ImageContext dc(image);  // one context, so later corners reuse the stamps
    for (const GdiPoint& corner : corners) {
        SCOPED_TRACE(testing::Message() << "corner " << corner.x << "," << corner.y);
        image = BlankImage(ratio);
        dc.PaintEllipse(corner.x, corner.y, corner.x + row.width, corner.y + row.height, BrushRef);
        QImage direct = BlankImage(ratio);
        PaintPathWithPainter(
            direct, EllipsePath(corner.x, corner.y, corner.x + row.width, corner.y + row.height),
            ToQColor(BrushRef));
        EXPECT_EQ(image, direct);
        const bool reachesImage = corner.x + row.width > 0 && corner.x < Width &&
                                  corner.y + row.height > 0 && corner.y < Height;
        EXPECT_EQ(image != BlankImage(ratio), reachesImage);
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

}  // namespace
