// SPDX-License-Identifier: MIT
#include "qt/SurfaceWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "editor/Form1.h"
#include "qt/PointerBits.h"

SurfaceWidget::SurfaceWidget(Form1& form, QSize size, QWidget* parent)
    : QWidget(parent), form_(form) {
    setFixedSize(size);
    // Moves without a button held are events of the surface too.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    backImage_ = NewBackImage(devicePixelRatioF());
    backImage_.fill(palette().color(QPalette::Window));
}

DeviceContext& SurfaceWidget::Context() {
    if (!ratioMatched_) {
        MatchDevicePixelRatio();
        ratioMatched_ = true;
    }
    return context_;
}

void SurfaceWidget::Refresh() {
    ratioMatched_ = false;
    repaint();
}

SurfaceSize SurfaceWidget::Size() const {
    return {static_cast<float>(width()), static_cast<float>(height())};
}

QImage SurfaceWidget::NewBackImage(qreal ratio) const {
    const int pixelWidth = static_cast<int>(std::ceil(width() * ratio));
    const int pixelHeight = static_cast<int>(std::ceil(height() * ratio));
    QImage image(pixelWidth, pixelHeight, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void SurfaceWidget::MatchDevicePixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == backImage_.devicePixelRatio()) {
        return;
    }
    QImage image = NewBackImage(ratio);
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), backImage_);
    painter.end();
    backImage_ = std::move(image);
}

// The painter is clipped to the region that needs it, so only that much is copied; the
// image's device pixel ratio makes the copy one image pixel per screen pixel.
void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), backImage_);
}

// Qt rounds a widget's event position to whole pixels; the position in the window (the
// scene) keeps the fraction that a finer screen or a precise pointer gives.
QPointF SurfaceWidget::SurfacePosition(const QMouseEvent& event) const {
    return event.scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    const QPointF at = SurfacePosition(*event);
    form_.Picture1_MouseDown(ButtonBits(event->buttons() | event->button()),
                             ShiftBits(event->modifiers()), static_cast<float>(at.x()),
                             static_cast<float>(at.y()));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = SurfacePosition(*event);
    form_.Picture1_MouseMove(ButtonBits(event->buttons()), ShiftBits(event->modifiers()),
                             static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = SurfacePosition(*event);
    form_.Picture1_MouseUp(ButtonBits(event->buttons() | event->button()),
                           ShiftBits(event->modifiers()), static_cast<float>(at.x()),
                           static_cast<float>(at.y()));
}
