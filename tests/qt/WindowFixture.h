// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <bit>
#include <cstdint>
#include <memory>

#include "qt/MainWindow.h"
#include "qt/SurfaceWidget.h"
#include "tests/qt/WindowDriver.h"
#include "toolkit/Gdi.h"

// A freshly opened main window with the start-up scene, and a driver for it.
class WindowTest : public ::testing::Test {
protected:
    Form1& Form() { return window->Form(); }
    const QImage& Image() const { return window->Picture1().BackImage(); }
    QRgb Pixel(int x, int y) const { return SurfacePixel(Image(), x, y); }
    QString Title() const { return window->windowTitle(); }

    // The brushes of the last repaint are gone and the surface holds its stock brush.
    void ExpectBrushesCleanedUp() {
        EXPECT_EQ(LiveBrushCount(), 0);
        EXPECT_EQ(window->SurfaceContext().SelectedObject(), window->SurfaceContext().StockBrush());
    }

    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    WindowDriver driver{*window};
};

inline const QString Intersecting = QStringLiteral("（交差）");
inline const QString Apart = QStringLiteral("（交差していない）");

// Float values compared bit for bit.
inline void ExpectSameFloat(float actual, float expected) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual), std::bit_cast<std::uint32_t>(expected))
        << actual << " vs " << expected;
}
