// SPDX-License-Identifier: MIT
#include "editor/EditableRange.h"

#include <cmath>

using shapes::PointF;

bool WithinEditableRange(const PointF& position, const PointF& relative) {
    // Written as "not outside" so that NaN fails too.
    return std::fabs(double{position.x} + double{relative.x}) <= kEditableRange &&
           std::fabs(double{position.y} + double{relative.y}) <= kEditableRange;
}
