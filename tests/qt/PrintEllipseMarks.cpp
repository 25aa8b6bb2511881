// SPDX-License-Identifier: MIT
// Prints the page's table of the window's ellipse pictures, web/EllipseMarks.txt:
//   QT_QPA_PLATFORM=offscreen window_ellipse_marks > web/EllipseMarks.txt
#include <QGuiApplication>
#include <iostream>

#include "tests/qt/EllipseMarksText.h"

// Writes a fixed header, then one entry per combination of ratio, height and width, to standard
// output.
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    std::cout << "# The Qt window's pictures of the ellipse inscribed in small boxes, at whole\n"
                 "# device pixel ratios: '.' untouched, 'o' brush, '#' pen. Printed by the\n"
                 "# window tests' window_ellipse_marks; the window tests check it.\n";
    // Width varies fastest and ratio slowest, so 2 wide by 1 high precedes 1 wide by 2 high;
    // reordering the loops reorders the table.
    for (int ratio = 1; ratio <= kMarksLargestRatio; ++ratio) {
        for (int height = 1; height <= kMarksLargestBox; ++height) {
            for (int width = 1; width <= kMarksLargestBox; ++width) {
                // Nothing is written between entries, so any separator must come from the returned
                // text.
                std::cout << EllipseMarksEntry(width, height, ratio);
            }
        }
    }
    return 0;
}
