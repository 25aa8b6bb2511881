// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/qt/EllipseMarksText.h"

// The web page paints its ellipses from the table web/EllipseMarks.txt; each entry must be
// the window's own picture, and the table must hold every box and ratio it claims.
namespace {

std::string ReadTable() {
    std::ifstream file(SHAPES_ELLIPSE_MARKS_FILE);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(EllipseMarksTest, TableHoldsTheWindowsPictureOfEveryBox) {
    const std::string table = ReadTable();
    ASSERT_FALSE(table.empty()) << SHAPES_ELLIPSE_MARKS_FILE;
    for (int ratio = 1; ratio <= kMarksLargestRatio; ++ratio) {
        for (int height = 1; height <= kMarksLargestBox; ++height) {
            for (int width = 1; width <= kMarksLargestBox; ++width) {
                SCOPED_TRACE(testing::Message() << width << " x " << height << " at " << ratio);
                const std::string entry = EllipseMarksEntry(width, height, ratio);
                EXPECT_NE(table.find(entry), std::string::npos) << "expected:\n" << entry;
            }
        }
    }
}

}  // namespace
