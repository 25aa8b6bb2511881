// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QTest>

#include "tests/qt/WindowFixture.h"

namespace {

// Picture1 sits at (8, 8) and measures 265 x 241; the focus frame lies in the margin around
// it, 2 pixels wide and 1 pixel clear of it.
struct FramePixel {
    const char* name;
    int x, y;  // window pixels
};
constexpr FramePixel FramePixels[] = {
    {"Left", 5, 120},
    {"LeftInner", 6, 120},
    {"Right", 275, 120},
    {"Top", 140, 5},
    {"Bottom", 140, 251},
    {"TopLeftCorner", 5, 5},
    {"BottomRightCorner", 275, 251},
};
// Between the frame and the surface, and beyond the frame: the window's own colour.
constexpr FramePixel ClearPixels[] = {
    {"GapLeft", 7, 120},    {"GapRight", 273, 120},      {"OutsideLeft", 4, 120},
    {"OutsideTop", 140, 4}, {"OutsideBottom", 140, 252},
};

class SurfaceFocus : public WindowTest {
protected:
    void SetUp() override {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The window as it paints itself, children included.
    QImage Painted() const {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void ExpectFrame(bool shown) {
        const QImage painted = Painted();
        const QRgb highlight = window->palette().color(QPalette::Highlight).rgb();
        const QRgb plain = window->palette().color(QPalette::Window).rgb();
        for (const FramePixel& pixel : FramePixels) {
            SCOPED_TRACE(pixel.name);
            EXPECT_EQ(painted.pixel(pixel.x, pixel.y), shown ? highlight : plain);
        }
        for (const FramePixel& pixel : ClearPixels) {
            SCOPED_TRACE(pixel.name);
            EXPECT_EQ(painted.pixel(pixel.x, pixel.y), plain);
        }
    }
};

TEST_F(SurfaceFocus, FrameShowsWhileTheSurfaceHasTheFocus) {
    window->Picture1().setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(window->Picture1().hasFocus());
    ExpectFrame(true);

    window->Option1(0).setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(window->Picture1().hasFocus());
    ExpectFrame(false);

    // Back by the keyboard: Shift+Tab from the first mode button.
    QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(window->Picture1().hasFocus());
    ExpectFrame(true);
}

// The surface's own pixels stay the back image whether or not it has the focus.
TEST_F(SurfaceFocus, LeavesTheSurfacePixelsAlone) {
    window->Picture1().setFocus(Qt::TabFocusReason);
    const QImage painted = Painted();
    const QImage surface = painted.copy(QRect(window->Picture1().pos(), window->Picture1().size()));
    EXPECT_EQ(surface, Image().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
