// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <optional>

// Ellipses as QPainter draws them, to the image context's rules: the path through the
// centres of the box's outermost pixels, filled aliased, and the pen as the filled area
// within half its width of the path (round caps and joins). Small ellipses are drawn this
// way once, as stamps; larger ones each time.

// The ellipse through the centres of the box's outermost pixels, inscribed in the box.
QPainterPath EllipsePath(int left, int top, int right, int bottom);

// Fills `path` with `fill` (if any), then borders it with the context's pen, aliased, in a
// painter that lives for this call only. `transform`, if given, replaces the painter's
// world transform (the image's device pixel ratio still applies on top of it).
void PaintPathWithPainter(QImage& image, const QPainterPath& path,
                          const std::optional<QColor>& fill,
                          const std::optional<QTransform>& transform = std::nullopt);
