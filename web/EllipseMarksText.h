// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The text of EllipseMarks.txt, built in: the Qt window's pictures of small ellipses.
extern const std::string_view kEllipseMarksText;
