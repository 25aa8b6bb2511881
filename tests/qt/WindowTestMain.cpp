// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>

#include "qt/Application.h"

// The window tests run headless, on Qt's offscreen platform, whatever the environment
// says, and with the application set up exactly as the program sets it up.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef SHAPES_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", SHAPES_TEST_SCALE_FACTOR);
#endif
    PrepareApplication();
    QApplication application(argc, argv);
    FinishApplicationSetup();
    return RUN_ALL_TESTS();
}
