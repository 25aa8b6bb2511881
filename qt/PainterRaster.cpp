// SPDX-License-Identifier: MIT
#include "qt/PainterRaster.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRectF>

#include "raster/PathPainter.h"

namespace {

// The area the pen covers along `path`: every point within half the pen width of it.
// Round joins and caps make that exact up to Qt's curve approximation. The area is
// filled rather than stroked, which keeps Qt's one-pixel fast path, with its own
// rounding, out of the picture at every device pixel ratio.
QPainterPath PenArea(const QPainterPath& path) {
    QPainterPathStroker stroker;
    stroker.setWidth(kPenWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

}  // namespace

// The pen runs through the centres of the outermost pixels, so that the border stays on
// left..right-1, top..bottom-1. Worked in double, since an int box may span more than the
// int range.
QPainterPath EllipsePath(int left, int top, int right, int bottom) {
    const double width = static_cast<double>(right) - left - 1.0;
    const double height = static_cast<double>(bottom) - top - 1.0;
    QPainterPath path;
    path.addEllipse(QRectF(left + 0.5, top + 0.5, width, height));
    return path;
}

void PaintPathWithPainter(QImage& image, const QPainterPath& path,
                          const std::optional<QColor>& fill,
                          const std::optional<QTransform>& transform) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (transform) {
        painter.setWorldTransform(*transform);
    }
    if (fill) {
        painter.fillPath(path, *fill);
    }
    painter.fillPath(PenArea(path), QColor::fromRgb(kPenPixel));
}
