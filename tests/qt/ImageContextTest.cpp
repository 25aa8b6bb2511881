// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <random>
#include <set>
#include <vector>

#include "qt/ImageContext.h"
#include "tests/qt/WindowDriver.h"

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr ColorRef RedBrush = 0x000000FF;  // 0x00BBGGRR
constexpr QRgb Red = 0xFFFF0000;

// A white image of `width` x `height` surface pixels at device pixel ratio `ratio`.
QImage BlankImage(int width, int height, int ratio = 1) {
    QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(White);
    return image;
}

// The surface pixels of `image` whose colour is `color`, as (x, y) pairs; on a finer
// image, each surface pixel must be one colour throughout, or it is reported as -1, -1.
std::set<std::pair<int, int>> PixelsOf(const QImage& image, QRgb color) {
    const int ratio = static_cast<int>(image.devicePixelRatio());
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height() / ratio; ++y) {
        for (int x = 0; x < image.width() / ratio; ++x) {
            const QRgb corner = image.pixel(x * ratio, y * ratio);
            for (int dy = 0; dy < ratio; ++dy) {
                for (int dx = 0; dx < ratio; ++dx) {
                    if (image.pixel(x * ratio + dx, y * ratio + dy) != corner) {
                        pixels.insert({-1, -1});
                    }
                }
            }
            if (corner == color) pixels.insert({x, y});
        }
    }
    return pixels;
}

std::set<std::pair<int, int>> Box(int left, int top, int right, int bottom) {
    std::set<std::pair<int, int>> pixels;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) pixels.insert({x, y});
    }
    return pixels;
}

std::set<std::pair<int, int>> Minus(std::set<std::pair<int, int>> a,
                                    const std::set<std::pair<int, int>>& b) {
    for (const auto& p : b) a.erase(p);
    return a;
}

// Axis-aligned pictures are the same, surface pixel for surface pixel, on an image at
// any device pixel ratio; a finer image just has more image pixels per surface pixel.
class AxisAlignedPrimitives : public ::testing::TestWithParam<int> {};

TEST_P(AxisAlignedPrimitives, RectangleCoversItsBoxExactlyBorderIncluded) {
    QImage image = BlankImage(16, 12, GetParam());
    ImageContext dc(image);
    dc.Paint(RectanglePaint{2, 3, 10, 8, RedBrush});

    const auto box = Box(2, 3, 10, 8);
    const auto inside = Box(3, 4, 9, 7);
    EXPECT_EQ(PixelsOf(image, Red), inside);
    EXPECT_EQ(PixelsOf(image, Black), Minus(box, inside));
    EXPECT_EQ(PixelsOf(image, White), Minus(Box(0, 0, 16, 12), box));
}

TEST_P(AxisAlignedPrimitives, PolylinePaintsEveryPointItJoinsAndNothingElse) {
    QImage image = BlankImage(16, 12, GetParam());
    ImageContext dc(image);
    const GdiPoint points[] = {{1, 1}, {10, 1}, {10, 9}};
    dc.Paint(PolylinePaint{points});

    auto expected = Box(1, 1, 11, 2);
    expected.merge(Box(10, 1, 11, 10));
    EXPECT_EQ(PixelsOf(image, Black), expected);
    EXPECT_EQ(PixelsOf(image, White).size(), 16u * 12u - expected.size());
}

TEST_P(AxisAlignedPrimitives, BoxBeyondTheImageIsClippedAndFillsIt) {
    QImage image = BlankImage(16, 12, GetParam());
    ImageContext dc(image);
    dc.Paint(RectanglePaint{INT_MIN, INT_MIN, INT_MAX, INT_MAX, RedBrush});
    EXPECT_EQ(PixelsOf(image, Red), Box(0, 0, 16, 12));
}

TEST_P(AxisAlignedPrimitives, HugePolygonKeepsItsEdgeWhereItCrossesTheImage) {
    QImage image = BlankImage(16, 12, GetParam());
    ImageContext dc(image);
    // The half plane y >= 5, with vertices far outside the int range Qt rasterises.
    const GdiPoint points[] = {
        {-2'000'000'000, 5}, {2'000'000'000, 5}, {2'000'000'000, INT_MAX}, {INT_MIN, INT_MAX}};
    dc.Paint(PolygonPaint{points, RedBrush});
    EXPECT_EQ(PixelsOf(image, White), Box(0, 0, 16, 5));
    EXPECT_EQ(PixelsOf(image, Black), Box(0, 5, 16, 6));
    EXPECT_EQ(PixelsOf(image, Red), Box(0, 6, 16, 12));
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatio, AxisAlignedPrimitives, ::testing::Values(1, 2),
                         [](const auto& info) { return "Ratio" + std::to_string(info.param); });

struct ColorCase {
    const char* name;
    ColorRef color;
    QRgb expected;
};
void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }

class BrushColour : public ::testing::TestWithParam<ColorCase> {};

TEST_P(BrushColour, IsReadAsBlueGreenRed) {
    QImage image = BlankImage(8, 8);
    ImageContext dc(image);
    dc.Paint(RectanglePaint{0, 0, 8, 8, GetParam().color});
    EXPECT_EQ(image.pixel(4, 4), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, BrushColour,
    ::testing::Values(ColorCase{"FirstShapeLightRed", 0x00CFCFFF, 0xFFFFCFCF},
                      ColorCase{"SecondShapeLightBlue", 0x00FFCFCF, 0xFFCFCFFF},
                      ColorCase{"BackgroundGrey", 0x00CFCFCF, 0xFFCFCFCF},
                      ColorCase{"Black", 0, 0xFF000000},
                      ColorCase{"HighByteIgnored", static_cast<ColorRef>(0x7F123456), 0xFF563412},
                      ColorCase{"NegativeValue", -1, 0xFFFFFFFF}),
    [](const auto& info) { return std::string(info.param.name); });

struct EllipseCase {
    const char* name;
    int left, top, right, bottom;
};
void PrintTo(const EllipseCase& c, std::ostream* os) { *os << c.name; }

class EllipseBox : public ::testing::TestWithParam<EllipseCase> {};

// The border reaches the middle of each side of the box and never leaves it; the
// centre is filled; the picture is symmetric about both centre lines of the box.
TEST_P(EllipseBox, StaysInsideItsBoxAndTouchesEachSide) {
    const EllipseCase& c = GetParam();
    QImage image = BlankImage(20, 20);
    ImageContext dc(image);
    dc.Paint(EllipsePaint{c.left, c.top, c.right, c.bottom, RedBrush});

    auto painted = PixelsOf(image, Black);
    painted.merge(PixelsOf(image, Red));
    EXPECT_EQ(Minus(painted, Box(c.left, c.top, c.right, c.bottom)).size(), 0u);
    const int midX = (c.left + c.right - 1) / 2;
    const int midY = (c.top + c.bottom - 1) / 2;
    EXPECT_EQ(image.pixel(c.left, midY), Black);
    EXPECT_EQ(image.pixel(c.right - 1, midY), Black);
    EXPECT_EQ(image.pixel(midX, c.top), Black);
    EXPECT_EQ(image.pixel(midX, c.bottom - 1), Black);
    for (const auto& [x, y] : painted) {
        EXPECT_TRUE(painted.contains({c.left + c.right - 1 - x, y})) << x << "," << y;
        EXPECT_TRUE(painted.contains({x, c.top + c.bottom - 1 - y})) << x << "," << y;
    }
    if (c.right - c.left >= 6 && c.bottom - c.top >= 6) {
        EXPECT_EQ(image.pixel(midX, midY), Red);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseBox,
                         ::testing::Values(EllipseCase{"VertexMarker4x4", 4, 4, 8, 8},
                                           EllipseCase{"PositionMarker6x6", 4, 4, 10, 10},
                                           EllipseCase{"Wide11x7", 2, 5, 13, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageContextPolygon, FillsByTheEvenOddRule) {
    QImage image = BlankImage(40, 40);
    ImageContext dc(image);
    // A five-pointed star drawn in one stroke: its centre is wound twice.
    const GdiPoint star[] = {{20, 2}, {31, 36}, {2, 15}, {38, 15}, {9, 36}};
    dc.Paint(PolygonPaint{star, RedBrush});
    EXPECT_EQ(image.pixel(20, 20), White);
    EXPECT_EQ(image.pixel(20, 8), Red);   // top point, wound once
    EXPECT_EQ(image.pixel(8, 16), Red);   // left point
    EXPECT_EQ(image.pixel(1, 1), White);  // outside
}

TEST(ImageContextPolygon, PaintsEachVertexPixelAndOnlyPenAndBrushColours) {
    QImage image = BlankImage(24, 16);
    ImageContext dc(image);
    const GdiPoint triangle[] = {{1, 1}, {22, 4}, {6, 14}};
    dc.Paint(PolygonPaint{triangle, RedBrush});
    for (const GdiPoint& p : triangle) {
        EXPECT_EQ(image.pixel(p.x, p.y), Black) << p.x << "," << p.y;
    }
    EXPECT_EQ(image.pixel(9, 6), Red);
    const std::set<QRgb> allowed = {White, Black, Red};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_TRUE(allowed.contains(image.pixel(x, y))) << x << "," << y;
        }
    }
}

TEST(ImageContextPolygon, TwoPointsShowAsALineSegment) {
    QImage image = BlankImage(24, 12);
    ImageContext dc(image);
    const GdiPoint segment[] = {{2, 2}, {20, 8}};
    dc.Paint(PolygonPaint{segment, RedBrush});
    EXPECT_EQ(image.pixel(2, 2), Black);
    EXPECT_EQ(image.pixel(20, 8), Black);
    EXPECT_EQ(image.pixel(11, 5), Black);
    EXPECT_TRUE(PixelsOf(image, Red).empty());
    // A line one pixel wide: at most two pixels per column, none past the ends.
    for (int x = 0; x < image.width(); ++x) {
        int inColumn = 0;
        for (int y = 0; y < image.height(); ++y) inColumn += image.pixel(x, y) == Black;
        EXPECT_LE(inColumn, (x >= 2 && x <= 20) ? 2 : 0) << "column " << x;
    }
}

// An image of a format the rasteriser does not write gets the same picture: it is
// converted to 32 bits at the first paint, keeping what it showed, and painted as one.
TEST(ImageContextFormat, AnImageOfAnotherFormatIsConvertedAndGetsTheSamePicture) {
    const GdiPoint triangle[] = {{1, 1}, {22, 4}, {6, 14}};
    const auto paintScene = [&](QImage& image) {
        ImageContext dc(image);
        dc.Paint(RectanglePaint{2, 2, 20, 12, 0x00CFCFCF});
        dc.Paint(PolygonPaint{triangle, RedBrush});
        dc.Paint(EllipsePaint{10, 3, 16, 9, 0x0000FF00});
    };
    QImage expected = BlankImage(24, 16);
    paintScene(expected);
    for (const QImage::Format format :
         {QImage::Format_RGB888, QImage::Format_RGB16, QImage::Format_Indexed8}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        QImage image = BlankImage(24, 16).convertToFormat(format);
        paintScene(image);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), expected);
    }
}

}  // namespace
