// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The window's picture of the ellipse inscribed in a `boxWidth` x `boxHeight` box at whole
// device pixel ratio `ratio`, drawn by the image context's painter code, as an entry of the
// page's table web/EllipseMarks.txt: the line "ellipse <width> <height> ratio <ratio>",
// then one line per pixel row, '.' untouched, 'o' brush, '#' pen.
std::string EllipseMarksEntry(int boxWidth, int boxHeight, int ratio);

// Largest box side and ratio the table holds; it holds every box from 1 x 1 up.
inline constexpr int kMarksLargestBox = 8;
inline constexpr int kMarksLargestRatio = 3;
