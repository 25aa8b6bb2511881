#include "qt/PainterRaster.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRectF>

namespace {

// Width of the context's one pen, in surface pixels.
constexpr double PenWidth = 1.0;

// Integer coordinates name pixels; their centres lie half a pixel further on. Paths run
// through the centres, so a pen line through (x, y) always covers pixel (x, y).
QPointF PixelCentre(const GdiPoint& point) { return QPointF(point.x + 0.5, point.y + 0.5); }

// The box through the centres of its outermost pixels: the pen runs there, so that
// the border stays on left..right-1, top..bottom-1. Worked in double, since an int box
// may span more than the int range.
QRectF PenBox(int left, int top, int right, int bottom) {
    const double width = static_cast<double>(right) - left - 1.0;
    const double height = static_cast<double>(bottom) - top - 1.0;
    return QRectF(left + 0.5, top + 0.5, width, height);
}

// The area the pen covers along `path`: every point within half the pen width of it.
// Round joins and caps make that exact up to Qt's curve approximation. The area is
// filled rather than stroked, which keeps Qt's one-pixel fast path, with its own
// rounding, out of the picture at every device pixel ratio.
QPainterPath PenArea(const QPainterPath& path) {
    QPainterPathStroker stroker;
    stroker.setWidth(PenWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

}  // namespace

QPainterPath OutlinePath(std::span<const GdiPoint> points, bool closed) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (points.empty()) {
        return path;
    }
    path.moveTo(PixelCentre(points.front()));
    for (const GdiPoint& point : points.subspan(1)) {
        path.lineTo(PixelCentre(point));
    }
    if (closed) {
        path.closeSubpath();
    }
    return path;
}

QPainterPath EllipsePath(int left, int top, int right, int bottom) {
    QPainterPath path;
    path.addEllipse(PenBox(left, top, right, bottom));
    return path;
}

QPainterPath RectanglePath(int left, int top, int right, int bottom) {
    QPainterPath path;
    path.addRect(PenBox(left, top, right, bottom));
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
    painter.fillPath(PenArea(path), Qt::black);
}
