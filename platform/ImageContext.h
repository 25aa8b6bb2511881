#pragma once

#include <QImage>

#include "Gdi.h"

// A device context that paints into a QImage, with GDI's pixel rules: the integer
// coordinate (x, y) names the pixel whose top-left corner it is, boxes exclude their
// right and bottom edges, and the one pen is black and one surface pixel wide, centred
// on the pixels it names. Painting is aliased, so every pixel holds either the pen's or
// the brush's colour. An image with a device pixel ratio above 1 gets the same picture
// at its finer resolution, each surface pixel covering ratio x ratio image pixels.
//
// Coordinates may lie anywhere in the int range. Qt rasterises only within +-32767 and
// clips larger paths in floating point first, so an edge from a vertex far off the image
// still crosses it on the pixels the rules give, and a primitive wholly off the image
// paints nothing; nothing needs clamping here.
class ImageContext final : public DeviceContext {
public:
    // Paints into `image`, which must outlive the context. The image may be replaced
    // (assigned) between calls; each call paints into the image as it is then.
    explicit ImageContext(QImage& image);

    // The box, border included, covers exactly the pixels left..right-1, top..bottom-1.
    void PaintRectangle(int left, int top, int right, int bottom, ColorRef fill) override;

    // Even-odd fill; the border joins the points and closes back to the first. Two
    // points give a line segment.
    void PaintPolygon(std::span<const GdiPoint> points, ColorRef fill) override;

    // Joins consecutive points; both end pixels are painted.
    void PaintPolyline(std::span<const GdiPoint> points) override;

    // The ellipse inscribed in the box, border included, within the box's pixels.
    void PaintEllipse(int left, int top, int right, int bottom, ColorRef fill) override;

private:
    QImage& image_;
};

// The colour `color` (0x00BBGGRR) as an opaque QColor; the high byte is ignored.
QColor ToQColor(ColorRef color);
