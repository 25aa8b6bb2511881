// SPDX-License-Identifier: MIT
#include <set>

#include "tests/qt/WindowFixture.h"

// Run with QT_SCALE_FACTOR=2: every surface pixel is 2 x 2 screen pixels.
namespace {

TEST_F(WindowTest, BackImageHasTheScreensResolution) {
    ASSERT_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_EQ(Image().devicePixelRatio(), 2.0);
    EXPECT_EQ(Image().size(), QSize(530, 482));
    EXPECT_EQ(window->Picture1().size(), QSize(265, 241));
    EXPECT_EQ(window->SurfaceSizePixels().width, 265.0f);
}

TEST_F(WindowTest, PictureIsSharpNotAnUpscale) {
    // Aliased painting at the finer resolution: only the scene's colours occur, so no
    // pixel is a blend of two, and the border is one surface pixel, two image pixels.
    const std::set<QRgb> sceneColours = {Background, LightRed, LightBlue, Black};
    for (int y = 0; y < Image().height(); ++y) {
        for (int x = 0; x < Image().width(); ++x) {
            ASSERT_TRUE(sceneColours.contains(Image().pixel(x, y))) << x << "," << y;
        }
    }
    EXPECT_EQ(Image().pixel(0, 0), Black);
    EXPECT_EQ(Image().pixel(1, 1), Black);
    EXPECT_EQ(Image().pixel(2, 2), Background);
    EXPECT_EQ(Image().pixel(529, 481), Black);
    EXPECT_EQ(Image().pixel(527, 479), Background);

    // The slanted edges are drawn at the finer resolution: some surface pixel along
    // them is split between two colours, which no upscale of a coarse picture shows.
    int split = 0;
    for (int y = 0; y < 241; ++y) {
        for (int x = 0; x < 265; ++x) {
            const QRgb corner = Image().pixel(2 * x, 2 * y);
            split += Image().pixel(2 * x + 1, 2 * y + 1) != corner;
        }
    }
    EXPECT_GT(split, 0);
}

TEST_F(WindowTest, PressesLandWhereThePointerIs) {
    // Half a surface pixel is one screen pixel; the press keeps it.
    driver.Press({150.5, 20.5});
    ExpectSameFloat(Form().LastPointer.x, 150.5f);
    ExpectSameFloat(Form().LastPointer.y, 20.5f);
    EXPECT_EQ(Form().SelectedShape, 1);
    driver.Move({160.5, 170.5});
    driver.Release({160.5, 170.5});
    EXPECT_EQ(Title(), Apart);
    // The triangle moved by (10, 150): its fill is under the pointer now.
    EXPECT_EQ(Pixel(160, 170), LightBlue);
    EXPECT_EQ(Pixel(150, 20), Background);
}

TEST_F(WindowTest, VertexMarkersSitOnTheirVerticesAtTheFinerScale) {
    // The triangle's lowest vertex (50, 50): the screen pixels around it are black,
    // those a few surface pixels off show the square's fill.
    for (int y = 2 * 49; y < 2 * 51; ++y) {
        for (int x = 2 * 49; x < 2 * 51; ++x)
            EXPECT_EQ(Image().pixel(x, y), Black) << x << "," << y;
    }
    EXPECT_EQ(Image().pixel(2 * 46, 2 * 50), LightRed);
    EXPECT_EQ(Image().pixel(2 * 50, 2 * 54), LightRed);
}

}  // namespace
