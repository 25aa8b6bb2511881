// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>

#include "web/CanvasContext.h"
#include "web/WindowEllipses.h"

namespace {

// Draws on small white images through GDI-style calls and checks the result pixel by pixel.
// Drawing tests bind a CanvasContext to a BackImage and then read that same image, so the context
// has to paint into the caller's pixels, not into a copy. Calls take surface coordinates while
// checks use image pixels, so the tests run at several ratios multiply by the ratio first.
constexpr std::uint32_t Pen = 0xFF000000u;

// Takes image pixels, not surface pixels, and checks no bounds. Rows follow each other without
// padding; the cast makes the product size_t.
std::uint32_t At(const BackImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

TEST(CanvasPixelTest, BytesRunRedGreenBlueAlphaAsTheCanvasTakesThem) {
    const std::uint32_t pixel = ToCanvasPixel(0x7F332211);  // red 0x11, green 0x22, blue 0x33
    unsigned char bytes[4];
    // Copying the bytes out tests their order in memory, which comparing the integer would not
    // show.
    std::memcpy(bytes, &pixel, sizeof bytes);
    EXPECT_EQ(bytes[0], 0x11);
    EXPECT_EQ(bytes[1], 0x22);
    EXPECT_EQ(bytes[2], 0x33);
    EXPECT_EQ(bytes[3], 0xFF) << "opaque, the high byte ignored";
}

struct BoxRow {
    const char* name;
    int ratio;
};

class CanvasRectangleTest : public testing::TestWithParam<BoxRow> {};

TEST_P(CanvasRectangleTest, BoxCoversItsPixelsWithTheBorderInside) {
    const int r = GetParam().ratio;
    BackImage image = NewBackImage(20, 10, r, 0xFFFFFFFFu);
    CanvasContext dc(image);
    GdiHandle brush = CreateSolidBrush(0x000000FF);
    GdiHandle old = SelectObject(dc, brush);
    ASSERT_TRUE(Rectangle(dc, 2, 3, 12, 8));
    // GDI wants an object out of the context before it is deleted, so the old brush goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(brush);
    // Border pixels: the box's outermost surface pixels, all r x r of their image pixels.
    EXPECT_EQ(At(image, 2 * r, 3 * r), Pen);
    // Right and bottom are exclusive: at ratio 2 the box's last image pixel is (23, 15).
    EXPECT_EQ(At(image, 12 * r - 1, 8 * r - 1), Pen);
    // The last image row of the top border, row 11 at ratio 3, shows the border is a full r thick.
    EXPECT_EQ(At(image, 6 * r, 3 * r + r - 1), Pen);
    // Inside, the brush; outside, untouched.
    EXPECT_EQ(At(image, 6 * r, 5 * r), ToCanvasPixel(0x000000FF));
    EXPECT_EQ(At(image, 12 * r, 5 * r), 0xFFFFFFFFu);
    EXPECT_EQ(At(image, 6 * r, 8 * r), 0xFFFFFFFFu);
    EXPECT_EQ(At(image, 2 * r - 1, 5 * r), 0xFFFFFFFFu);
}

TEST_P(CanvasRectangleTest, MarkerEllipsesAreTheWindowsPictures) {
    const int r = GetParam().ratio;
    for (const int side : {4, 6}) {
        SCOPED_TRACE(side);
        BackImage image = NewBackImage(20, 20, r, 0xFFFFFFFFu);
        CanvasContext dc(image);
        ASSERT_TRUE(Ellipse(dc, 5, 7, 5 + side, 7 + side));
        // Find takes the box in surface pixels, but the stamp's runs count image pixels from the
        // box's corner.
        const EllipseStamp* stamp = TheWindowEllipses().Find(side, side, r);
        ASSERT_NE(stamp, nullptr);
        int painted = 0;
        for (const EllipseStamp::Run& run : stamp->runs) {
            for (int x = run.first; x <= run.last; ++x) {
                const std::uint32_t expected =
                    run.mark == EllipseStamp::Pen ? Pen : ToCanvasPixel(0x00FFFFFF);
                ASSERT_EQ(At(image, 5 * r + x, 7 * r + run.row), expected);
                ++painted;
            }
        }
        // A stamp without runs would pass the loop with nothing compared.
        EXPECT_GT(painted, 0);
        EXPECT_EQ(At(image, 5 * r - 1, 7 * r - 1), 0xFFFFFFFFu) << "nothing outside the box";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CanvasRectangleTest,
                         testing::Values(BoxRow{"One", 1}, BoxRow{"Two", 2}, BoxRow{"Three", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasContextTest, FarPrimitivesPaintNothingAndFarEllipsesAreLeftOut) {
    BackImage image = NewBackImage(20, 20, 1, 0xFFFFFFFFu);
    CanvasContext dc(image);
    const BackImage blank = image;
    EXPECT_TRUE(Ellipse(dc, 100, 100, 110, 110));
    // This box surrounds the whole image, and its width of 4,000,000,000 does not fit in a 32-bit
    // int; the call must still succeed and paint nothing.
    EXPECT_TRUE(Ellipse(dc, -2000000000, -2000000000, 2000000000, 2000000000));
    const GdiPoint far[] = {{2000000000, 0}, {2000000000, 10}, {2000000010, 5}};
    EXPECT_TRUE(Polygon(dc, far, 3));
    EXPECT_EQ(image.pixels, blank.pixels);
}

}  // namespace
