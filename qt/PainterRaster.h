#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <optional>
#include <span>

#include "toolkit/Gdi.h"

// The image context's primitives as QPainter draws them: paths through the pixel centres,
// filled aliased with the even-odd rule, and the pen as the filled area within half a
// surface pixel of the path (round caps and joins). The image context paints directly
// into 32-bit images and falls back on these for other formats, and for ellipses too
// large to keep as stamps; the stamps are drawn with them.

// The closed or open path through the centres of the pixels `points` names.
QPainterPath OutlinePath(std::span<const GdiPoint> points, bool closed);

// The ellipse through the centres of the box's outermost pixels, inscribed in the box.
QPainterPath EllipsePath(int left, int top, int right, int bottom);

// The rectangle through the centres of the box's outermost pixels.
QPainterPath RectanglePath(int left, int top, int right, int bottom);

// Fills `path` with `fill` (if any), then borders it with the black pen, aliased, in a
// painter that lives for this call only. `transform`, if given, replaces the painter's
// world transform (the image's device pixel ratio still applies on top of it).
void PaintPathWithPainter(QImage& image, const QPainterPath& path,
                          const std::optional<QColor>& fill,
                          const std::optional<QTransform>& transform = std::nullopt);
