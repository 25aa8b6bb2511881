// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "raster/EllipseStamp.h"

// Pictures of small ellipses exactly as the Qt window paints them, for every box of 1 to 8
// surface pixels a side at whole device pixel ratios 1 to 3: the window draws its ellipses
// with Qt's painter, whose aliased raster no rule of the raster layer reproduces, so the
// page carries the window's pictures as data (EllipseMarks.txt, checked against the
// window's painter by the window tests). The editor's markers are boxes of 4 and 6.
class WindowEllipses {
public:
    // Reads the pictures of `table`, in the format of EllipseMarks.txt.
    explicit WindowEllipses(std::string_view table);

    // The window's picture of the ellipse inscribed in a `boxWidth` x `boxHeight` box at
    // `ratio`, its mark (0, 0) on the device pixel of the box's top-left corner; null for a
    // box or ratio the table does not hold.
    const EllipseStamp* Find(int boxWidth, int boxHeight, int ratio) const;

private:
    struct Kept {
        int boxWidth = 0;
        int boxHeight = 0;
        int ratio = 0;
        EllipseStamp stamp;
    };
    std::vector<Kept> kept_;
};

// The pictures of EllipseMarks.txt, read once.
const WindowEllipses& TheWindowEllipses();

// The ellipse inscribed in a `boxWidth` x `boxHeight` box at `ratio`, for boxes the table
// does not hold: the brush inside, and the pen within half its width of, the ellipse through
// the centres of the box's outermost pixels, traced as a polygon of one segment per device
// pixel of its rim or finer. Close to Qt's picture, not always equal to it.
EllipseStamp TracedEllipse(int boxWidth, int boxHeight, int ratio);
