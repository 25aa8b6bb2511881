// SPDX-License-Identifier: MIT
#include "tests/qt/WindowFixture.h"

// Built into the window tests at every display scale they run at (1, 1.5 and 2).
namespace {

// After drags of each kind and a creation press, the surface paints itself as its back
// image, pixel for pixel at the screen's resolution, wherever it was last repainted.
TEST_F(WindowTest, TheSurfacePaintsItsBackImageAfterEveryKindOfRepaint) {
    driver.Drag({60, 60}, {{70, 64}, {90, 70}, {120, 90}});
    driver.Drag({300, 120}, {{310, 128}, {330, 140}}, Qt::LeftButton, Qt::ShiftModifier);
    driver.Drag({120, 90}, {{140, 80}, {150, 60}}, Qt::LeftButton, Qt::ControlModifier);
    driver.ClickMode(0);
    driver.Click({40.5, 200.5});
    const QImage painted =
        window->Picture1().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted.devicePixelRatio(), window->devicePixelRatioF());
    ASSERT_EQ(painted.size(), Image().size());
    EXPECT_EQ(painted, Image().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
