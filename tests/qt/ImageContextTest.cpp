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
    dc.PaintRectangle(2, 3, 10, 8, RedBrush);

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
    dc.PaintPolyline(points);

    auto expected = Box(1, 1, 11, 2);
    expected.merge(Box(10, 1, 11, 10));
    EXPECT_EQ(PixelsOf(image, Black), expected);
    EXPECT_EQ(PixelsOf(image, White).size(), 16u * 12u - expected.size());
}

TEST_P(AxisAlignedPrimitives, BoxBeyondTheImageIsClippedAndFillsIt) {
    QImage image = BlankImage(16, 12, GetParam());
    ImageContext dc(image);
    dc.PaintRectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX, RedBrush);
    EXPECT_EQ(PixelsOf(image, Red), Box(0, 0, 16, 12));
}

TEST_P(AxisAlignedPrimitives, HugePolygonKeepsItsEdgeWhereItCrossesTheImage) {
    QImage image = BlankImage(16, 12, GetParam());
    ImageContext dc(image);
    // The half plane y >= 5, with vertices far outside the int range Qt rasterises.
    const GdiPoint points[] = {
        {-2'000'000'000, 5}, {2'000'000'000, 5}, {2'000'000'000, INT_MAX}, {INT_MIN, INT_MAX}};
    dc.PaintPolygon(points, RedBrush);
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
    dc.PaintRectangle(0, 0, 8, 8, GetParam().color);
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
    dc.PaintEllipse(c.left, c.top, c.right, c.bottom, RedBrush);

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
    dc.PaintPolygon(star, RedBrush);
    EXPECT_EQ(image.pixel(20, 20), White);
    EXPECT_EQ(image.pixel(20, 8), Red);   // top point, wound once
    EXPECT_EQ(image.pixel(8, 16), Red);   // left point
    EXPECT_EQ(image.pixel(1, 1), White);  // outside
}

TEST(ImageContextPolygon, PaintsEachVertexPixelAndOnlyPenAndBrushColours) {
    QImage image = BlankImage(24, 16);
    ImageContext dc(image);
    const GdiPoint triangle[] = {{1, 1}, {22, 4}, {6, 14}};
    dc.PaintPolygon(triangle, RedBrush);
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
    dc.PaintPolygon(segment, RedBrush);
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

// A context paints a path it has painted before from the spans it kept. Paths drawn from
// a small pool, in polygons, polylines (some around a polygon, some not) and rectangles,
// into images of two sizes and two ratios that take turns under one context, so that
// spans are found, evicted, and must not be taken for another path or another image:
// each picture equals that of a fresh context.
TEST(ImageContextRepaint, PathsPaintedAgainMatchAFreshContext) {
    std::mt19937 random(4242);
    const auto between = [&](int lo, int hi) {
        return std::uniform_int_distribution(lo, hi)(random);
    };
    std::vector<std::vector<GdiPoint>> pool(9);
    for (std::vector<GdiPoint>& path : pool) {
        path.resize(static_cast<std::size_t>(between(1, 7)));
        for (GdiPoint& p : path) p = {between(-4, 36), between(-4, 28)};
    }
    QImage surfaces[] = {BlankImage(32, 24), BlankImage(20, 30), BlankImage(32, 24, 2)};
    QImage image;
    ImageContext keeping(image);  // its image is replaced between calls
    for (int step = 0; step < 600; ++step) {
        const int which = between(0, 2);
        image = surfaces[which];
        QImage fresh = surfaces[which].copy();
        ImageContext freshContext(fresh);
        const std::vector<GdiPoint>& path = pool[static_cast<std::size_t>(between(0, 8))];
        const ColorRef brush = static_cast<ColorRef>(between(0, 0xFFFFFF));
        SCOPED_TRACE(testing::Message() << "step " << step << ", image " << which);
        for (ImageContext* dc : {&keeping, &freshContext}) {
            switch (step % 4) {
                case 0: dc->PaintPolygon(path, brush); break;
                case 1: dc->PaintPolyline(path); break;
                case 2: {
                    std::vector<GdiPoint> around = path;
                    around.push_back(path.front());
                    dc->PaintPolyline(around);
                    break;
                }
                default:
                    dc->PaintRectangle(path.front().x, path.front().y, path.front().x + 9,
                                       path.front().y + 7, brush);
            }
        }
        ASSERT_EQ(image, fresh);
        surfaces[which] = image;
    }
}

// Through frames of a cover and shapes as the editor paints them, with the image now and
// then changed behind the context's back: once flushed, each frame is the picture a fresh
// context paints from a blank image, and every pixel that painting changes lies in the
// damage the context reports, so a screen copy updated from the damage alone shows the
// image; a frame that repeats the cover reports less than the whole image. The frames
// paint a path twice, as a polygon's border and an outline, draw more paths than the
// context keeps spans of, ellipses of new sizes and one too large for a stamp; some have
// a pixel changed under a later paint, the image replaced by a copy of itself, or a copy
// taken that shares its pixels.
TEST(ImageContextDamage, HoldsEveryChangedPixel) {
    std::mt19937 random(99);
    const auto between = [&](int lo, int hi) {
        return std::uniform_int_distribution(lo, hi)(random);
    };
    const auto randomPath = [&](int fewest) {
        std::vector<GdiPoint> path(static_cast<std::size_t>(between(fewest, 6)));
        for (GdiPoint& p : path) p = {between(-6, 54), between(-6, 38)};
        return path;
    };
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        QImage image = BlankImage(48, 32, ratio);
        ImageContext dc(image);
        QImage shown = image.copy();  // the screen's copy, updated from the damage alone
        int partialFrames = 0;
        std::vector<GdiPoint> staying;
        ColorRef stayingBrush = 0;
        for (int frame = 0; frame < 90; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            QImage fresh = BlankImage(48, 32, ratio);
            ImageContext freshContext(fresh);
            const auto both = [&](const auto& paint) {
                paint(dc);
                paint(freshContext);
            };
            const ColorRef background = frame % 10 == 9 ? RedBrush : 0x00CFCFCF;
            both([&](ImageContext& context) { context.PaintRectangle(0, 0, 48, 32, background); });
            // A shape that stays put most of the time, as one does while the other is
            // dragged, its outline drawn again over it; then a few that change.
            if (frame % 5 == 0) {
                staying = randomPath(1);
                stayingBrush = static_cast<ColorRef>(between(0, 0xFFFFFF));
            }
            if (frame % 5 == 2) {
                stayingBrush = static_cast<ColorRef>(between(0, 0xFFFFFF));  // repainted
            }
            std::vector<GdiPoint> around = staying;
            around.push_back(staying.front());
            both([&](ImageContext& context) { context.PaintPolygon(staying, stayingBrush); });
            if (frame % 11 == 5) image = image.copy();  // replaced, the frame half painted
            // A copy taken meanwhile shares the image's pixels; painting must not reach it.
            const QImage shared = frame % 9 == 7 ? image : QImage();
            const QImage sharedThen = shared.copy();
            const int shapes = frame % 8 == 6 ? 8 : between(0, 3);
            for (int shape = 0; shape < shapes; ++shape) {
                const std::vector<GdiPoint> path = randomPath(1);
                const bool line = between(0, 2) == 0;
                const auto brush = static_cast<ColorRef>(between(0, 0xFFFFFF));
                const GdiPoint c = path.front();
                const int radius = between(1, 4);
                both([&](ImageContext& context) {
                    if (line) {
                        context.PaintPolyline(path);
                    } else {
                        context.PaintPolygon(path, brush);
                    }
                    context.PaintEllipse(c.x - radius, c.y - radius, c.x + radius, c.y + radius, 0);
                });
            }
            if (frame % 13 == 4) {
                both([&](ImageContext& context) {
                    context.PaintEllipse(-20, -20, 50, 50, RedBrush);  // past any stamp
                });
            }
            if (frame % 7 == 3) {
                const int x = between(0, 40);
                const int y = between(0, 24);
                image.setPixel(x * ratio, y * ratio, 0xFF00FF00);  // under the box below
                both([&](ImageContext& context) {
                    context.PaintRectangle(x, y, x + 3, y + 3, stayingBrush);
                });
            }
            both([&](ImageContext& context) { context.PaintPolyline(around); });
            dc.Flush();
            freshContext.Flush();
            ASSERT_EQ(image, fresh);
            ASSERT_EQ(shared, sharedThen);
            if (frame % 7 == 3) image.setPixel(between(0, image.width() - 1), 0, 0xFF00FF00);
            const QRect damage = dc.TakeDamage();
            partialFrames += damage != image.rect();
            for (int y = damage.top(); y <= damage.bottom(); ++y) {
                for (int x = damage.left(); x <= damage.right(); ++x) {
                    shown.setPixel(x, y, image.pixel(x, y));
                }
            }
            ASSERT_EQ(shown, image);
            ASSERT_TRUE(dc.TakeDamage().isEmpty());  // nothing painted since
        }
        EXPECT_GT(partialFrames, 10);
    }
}

// A small shape jumping along one side of the surface, frame by frame over the same
// cover: each frame repaints only near the shape, and there the cover's border comes back
// where the shape leaves it.
TEST(ImageContextDamage, ARepeatedCoverKeepsItsBorderUnderAMovingShape) {
    struct Side {
        const char* name;
        GdiPoint at;  // where the shape starts, straddling the side
        GdiPoint step;
    };
    const Side sides[] = {{"left", {-2, 6}, {0, 6}},
                          {"right", {46, 6}, {0, 6}},
                          {"top", {6, -2}, {6, 0}},
                          {"bottom", {6, 30}, {6, 0}}};
    for (const int ratio : {1, 2}) {
        for (const Side& side : sides) {
            SCOPED_TRACE(testing::Message() << side.name << " side, ratio " << ratio);
            QImage image = BlankImage(48, 32, ratio);
            ImageContext dc(image);
            for (int frame = 0; frame < 4; ++frame) {
                const GdiPoint c{side.at.x + frame * side.step.x, side.at.y + frame * side.step.y};
                const std::vector<GdiPoint> shape = {
                    {c.x, c.y}, {c.x + 4, c.y + 1}, {c.x + 1, c.y + 4}};
                QImage fresh = BlankImage(48, 32, ratio);
                ImageContext freshContext(fresh);
                for (ImageContext* context : {&dc, &freshContext}) {
                    context->PaintRectangle(0, 0, 48, 32, 0x00CFCFCF);
                    context->PaintPolygon(shape, RedBrush);
                    context->TakeDamage();
                }
                ASSERT_EQ(image, fresh) << "frame " << frame;
            }
        }
    }
}

// A frame that repeats the last cover, its image replaced by one of another size before
// it is flushed: the rest of the frame paints into the new image as it would into any,
// the whole of which counts as changed. A frame still unflushed when the context goes
// reaches its image all the same.
TEST(ImageContextDamage, AFrameOutlivesAReplacedImageOrTheContext) {
    const std::vector<GdiPoint> shape = {{3, 2}, {30, 6}, {12, 28}};
    const std::vector<GdiPoint> later = {{1, 1}, {15, 4}, {9, 14}};
    // Two frames shown, then the cover of a third, which repeats theirs and is held.
    const auto startHeldFrame = [&](ImageContext& dc) {
        for (const ColorRef brush : {RedBrush, 0x0000FF00}) {
            dc.PaintRectangle(0, 0, 40, 32, 0x00CFCFCF);
            dc.PaintPolygon(shape, brush);
            dc.TakeDamage();
        }
        dc.PaintRectangle(0, 0, 40, 32, 0x00CFCFCF);
    };
    QImage image = BlankImage(40, 32);
    QImage fresh = BlankImage(24, 20);
    {
        ImageContext dc(image);
        startHeldFrame(dc);
        dc.PaintPolygon(shape, RedBrush);
        image = BlankImage(24, 20);
        dc.PaintPolygon(later, 0x00FF0000);
        ImageContext(fresh).PaintPolygon(later, 0x00FF0000);
        EXPECT_EQ(dc.TakeDamage(), image.rect());
        EXPECT_EQ(image, fresh);

        image = BlankImage(40, 32);
        startHeldFrame(dc);
        dc.PaintPolygon(later, RedBrush);
    }
    fresh = BlankImage(40, 32);
    {
        ImageContext freshContext(fresh);
        freshContext.PaintRectangle(0, 0, 40, 32, 0x00CFCFCF);
        freshContext.PaintPolygon(later, RedBrush);
    }
    EXPECT_EQ(image, fresh);
}

}  // namespace
