// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/web/RecordingPage.h"
#include "web/PageToolkit.h"

namespace {

// Drives a PageToolkit as a page would, with loading, mode clicks, mouse events and ratio changes,
// and checks what reaches the page. A RecordingPage takes the calls: it counts windows and images,
// keeps titles and dialogs in order and holds a copy of the last image. The tests call Load before
// any other input, since nothing is shown until then. The counts are never reset within a test, so
// expected totals include the image that Load shows.
const std::string Intersecting = "（交差）";
const std::string Apart = "（交差していない）";

// The asked and expected ratios are separate because 0 is accepted and treated as 1.
struct RatioRow {
    const char* name;
    int ratio;     // asked for
    int expected;  // the image's ratio
};

class PageToolkitRatioTest : public testing::TestWithParam<RatioRow> {};

TEST_P(PageToolkitRatioTest, LoadShowsTheWindowTheVerdictAndTheImageAtItsRatio) {
    RecordingPage page;
    PageToolkit window(page, GetParam().ratio);
    EXPECT_EQ(page.imagesShown, 0) << "nothing is shown before load";
    window.Load();
    EXPECT_EQ(page.windowsShown, 1);
    ASSERT_EQ(page.titles.size(), 1u);
    EXPECT_EQ(page.titles.back(), Intersecting) << "the start-up square and triangle overlap";
    ASSERT_EQ(page.imagesShown, 1);
    const int ratio = GetParam().expected;
    EXPECT_EQ(page.lastImage.ratio, ratio);
    // The surface is 265 by 241, so ratio 3 gives an image of 795 by 723.
    EXPECT_EQ(page.lastImage.width, 265 * ratio);
    EXPECT_EQ(page.lastImage.height, 241 * ratio);
    // The surface's border is the pen's black; inside it, the background's light grey.
    EXPECT_EQ(page.lastImage.pixels[0], 0xFF000000u);
    // The top left image pixel of surface pixel (200, 200); at ratio 2 that is index 400 * 530 +
    // 400 = 212400.
    EXPECT_EQ(page.lastImage.pixels[static_cast<std::size_t>(200 * ratio) * page.lastImage.width +
                                     static_cast<std::size_t>(200 * ratio)],
              ToCanvasPixel(0x00CFCFCF));
}

INSTANTIATE_TEST_SUITE_P(Ratios, PageToolkitRatioTest,
                         testing::Values(RatioRow{"One", 1, 1}, RatioRow{"Two", 2, 2},
                                         RatioRow{"Three", 3, 3}, RatioRow{"ZeroTakenAsOne", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageToolkitTest, ModeButtonsAreOneExclusiveChoiceStartingAtTheThird) {
    RecordingPage page;
    PageToolkit window(page, 1);
    window.Load();
    // Returns the selected button's index and fails the test unless exactly one is selected; with
    // none it returns -1.
    const auto selected = [&] {
        int count = 0, index = -1;
        for (int k = 0; k < 3; ++k) {
            // The comma keeps both updates under the if, so index changes only for a selected
            // button.
            if (window.IsModeButtonSelected(k)) ++count, index = k;
        }
        EXPECT_EQ(count, 1);
        return index;
    };
    EXPECT_EQ(selected(), 2);
    // Starting from 2, each click moves to a different button, and the last leaves 1 selected,
    // which the out-of-range loop below relies on.
    for (const int index : {0, 1, 2, 1}) {
        SCOPED_TRACE(index);
        // A nonzero count makes the click handler's reset to 0 visible.
        window.Form().EntryCount = 5;
        window.ClickModeButton(index);
        EXPECT_EQ(selected(), index);
        EXPECT_EQ(window.Form().EntryCount, 0) << "the click reached Option1_Click";
    }
    for (const int index : {-1, 3}) {
        SCOPED_TRACE(index);
        window.Form().EntryCount = 5;
        window.ClickModeButton(index);
        EXPECT_EQ(selected(), 1);
        EXPECT_EQ(window.Form().EntryCount, 5) << "no button, no click";
    }
    EXPECT_FALSE(window.IsModeButtonSelected(-1));
    EXPECT_FALSE(window.IsModeButtonSelected(3));
    EXPECT_EQ(page.imagesShown, 1) << "a mode click does not repaint";
}

TEST(PageToolkitTest, DegenerateCornerOpensTheDialogOnceAndStillRepaints) {
    RecordingPage page;
    PageToolkit window(page, 1);
    window.Load();
    window.ClickModeButton(0);
    // All four points lie on y = 20 and the last repeats the first, so they enclose no area. They
    // must pass without a dialog; only the fifth press, at (30, 30), opens one.
    for (const auto& [x, y] : {std::pair{20.0f, 20.0f}, {30.0f, 20.0f}, {25.0f, 20.0f}, {20.0f, 20.0f}}) {
        window.Form().Picture1_MouseDown(LeftButton, 0, x, y);
        window.Form().Picture1_MouseUp(LeftButton, 0, x, y);
    }
    EXPECT_TRUE(page.dialogs.empty());
    // Taken after the four presses, so the later check counts the fifth press alone, however often
    // the earlier ones repainted.
    const int shown = page.imagesShown;
    window.Form().Picture1_MouseDown(LeftButton, 0, 30.0f, 30.0f);
    // Fatal on a mismatch, because the next line reads element 0.
    ASSERT_EQ(page.dialogs.size(), 1u);
    EXPECT_EQ(page.dialogs[0], "エラー");
    EXPECT_EQ(page.imagesShown, shown + 1);
    EXPECT_EQ(page.titles.back(), Apart);
}

TEST(PageToolkitTest, DragStepsRepaintAndTheTitleFollowsTheVerdict) {
    RecordingPage page;
    PageToolkit window(page, 1);
    window.Load();
    // The triangle's fill at (150, 20); dragged down by 150 it leaves the square.
    window.Form().Picture1_MouseDown(LeftButton, 0, 150.0f, 20.0f);
    window.Form().Picture1_MouseMove(LeftButton, 0, 160.0f, 170.0f);
    window.Form().Picture1_MouseUp(LeftButton, 0, 160.0f, 170.0f);
    EXPECT_EQ(page.titles.back(), Apart);
    // Grabs the triangle where it was dropped; the move of (-10, -150) then undoes the first drag
    // of (10, 150) and the shapes overlap again.
    window.Form().Picture1_MouseDown(LeftButton, 0, 160.0f, 170.0f);
    window.Form().Picture1_MouseMove(LeftButton, 0, 150.0f, 20.0f);
    EXPECT_EQ(page.titles.back(), Intersecting);
    // 1 + 2 + 2 = 5, so the release in between must not show an image.
    EXPECT_EQ(page.imagesShown, 5) << "load, two presses, two steps";
}

TEST(PageToolkitTest, RatioChangeKeepsThePictureAndShowsIt) {
    RecordingPage page;
    PageToolkit window(page, 1);
    window.Load();
    // Held by value, so it keeps the ratio 1 pixels while the window's image changes.
    const BackImage before = window.Image();
    window.ChangeRatio(2);
    // The loop's indexes assume a doubled image, so a wrong ratio has to stop the test here.
    ASSERT_EQ(page.lastImage.ratio, 2);
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const std::uint32_t pixel = before.pixels[static_cast<std::size_t>(y) * before.width + x];
            // Every old pixel must fill a 2 x 2 block: (3, 5) goes to (6, 10), (7, 10), (6, 11)
            // and (7, 11).
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                ASSERT_EQ(page.lastImage.pixels[static_cast<std::size_t>(2 * y + dy) * page.lastImage.width +
                                                2 * x + dx],
                          pixel)
                    << x << "," << y;
            }
        }
    }
    window.ChangeRatio(1);
    EXPECT_EQ(page.lastImage.pixels, before.pixels) << "back to 1, each pixel from its block";
}

}  // namespace
