// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

#include "qt/ImageContext.h"
#include "toolkit/Toolkit.h"

class Form1;

// Picture1, the drawing surface. What is drawn through its context stays in a back
// image that the widget keeps; painting the widget only copies that image to the
// screen. The image has the screen's device pixel ratio, so the picture is drawn at
// the screen's resolution while its coordinates stay in surface pixels, the units of
// the pointer events too. Pointer events go straight to the Picture1 handlers of
// `form`, moves with and without a button held.
class SurfaceWidget final : public QWidget {
    Q_OBJECT

public:
    // A surface of `size` surface pixels whose events go to `form`, which must outlive
    // it. The back image starts in the window colour.
    SurfaceWidget(Form1& form, QSize size, QWidget* parent);

    // The context of the back image; the same object on every call. Before handing it
    // out for the first time after a refresh, the image follows a change of the screen's
    // device pixel ratio (a move to another screen), keeping what it showed.
    DeviceContext& Context();

    // Copies the whole back image to the screen now. Every repaint of the editor covers
    // the whole surface with its background first, so the whole of it is what changed.
    void Refresh();

    // The drawing area in surface pixels.
    SurfaceSize Size() const;

    // The back image at its device pixel ratio, holding everything drawn so far.
    const QImage& BackImage() const { return backImage_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage NewBackImage(qreal ratio) const;
    void MatchDevicePixelRatio();
    QPointF SurfacePosition(const QMouseEvent& event) const;

    Form1& form_;
    // The ratio can change only between events, so it is looked up once per repaint,
    // not on each of its thousands of drawing calls.
    bool ratioMatched_ = false;
    QImage backImage_;
    ImageContext context_{backImage_};
};
