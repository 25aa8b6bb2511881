// SPDX-License-Identifier: MIT
#include "tests/qt/EllipseMarksText.h"

#include "qt/EllipseStamps.h"

// Turns an ellipse stamp into text by laying out a grid of dots and writing the stamp's runs over
// it.
std::string EllipseMarksEntry(int boxWidth, int boxHeight, int ratio) {
    EllipseStamps stamps;
    const EllipseStamp& stamp = stamps.Find(boxWidth, boxHeight, ratio, 0.0, 0.0);
    // Each row has an extra column for its newline: a 2 x 2 stamp takes 6 characters, newlines at
    // 2 and 5.
    std::string rows(static_cast<std::size_t>(stamp.height) * (stamp.width + 1), '.');
    for (int y = 0; y < stamp.height; ++y) {
        rows[static_cast<std::size_t>(y) * (stamp.width + 1) + stamp.width] = '\n';
    }
    for (const EllipseStamp::Run& run : stamp.runs) {
        // Both ends are inclusive, so first equal to last marks one pixel.
        for (int x = run.first; x <= run.last; ++x) {
            rows[static_cast<std::size_t>(run.row) * (stamp.width + 1) + x] =
                run.mark == EllipseStamp::Pen ? '#' : 'o';
        }
    }
    return "ellipse " + std::to_string(boxWidth) + " " + std::to_string(boxHeight) + " ratio " +
           std::to_string(ratio) + "\n" + rows;
}
