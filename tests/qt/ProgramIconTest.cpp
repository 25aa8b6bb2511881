// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>

#include "qt/MainWindow.h"

namespace {

TEST(ProgramIcon, TheMainWindowShowsTheBuiltInIconAtEveryInstalledSize) {
    MainWindow window;
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    }
    // The icon must leave the verdict alone in the title.
    EXPECT_EQ(window.windowTitle().toStdString(), "（交差）");
}

}  // namespace
