// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/Geometry.h"

// The range of surface coordinates the editor lets a shape reach, in pixels. Beyond a
// few times 1e8 the intersection test's float products can overflow (it stays exact in
// sign only below 1e9) and marker boxes near the int32 pixel range; a shape dragged out
// this far is of no use on a 265-pixel surface anyway. Drag steps that would carry any
// absolute vertex or Position past it are refused like a dead zone, and presses beyond
// it enter no vertex, so every coordinate stays finite and paintable.
inline constexpr double kEditableRange = 1.0e8;

// True when both coordinates of the absolute point `position` + `relative` (summed in
// double) lie within the editable range. False for NaN and infinities.
bool WithinEditableRange(const shapes::PointF& position, const shapes::PointF& relative = {});

// True when a drag step that gives `shape` the reference point `position` and maps each
// vertex in use through `newVertex` keeps the whole shape within the editable range.
template <class NewVertex>
bool StepStaysInRange(const shapes::Shape& shape, const shapes::PointF& position,
                      NewVertex newVertex) {
    if (!WithinEditableRange(position)) {
        return false;
    }
    const std::int32_t n = shapes::UsedVertexCount(shape);
    for (std::int32_t i = 0; i < n; ++i) {
        if (!WithinEditableRange(position,
                                 newVertex(shape.Vertices[static_cast<std::size_t>(i)]))) {
            return false;
        }
    }
    return true;
}
