// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

#include "qt/EllipseStamps.h"
#include "raster/PathPainter.h"
#include "raster/PixelRaster.h"
#include "toolkit/Gdi.h"

// A device context that paints into a QImage, with GDI's pixel rules: the integer
// coordinate (x, y) names the pixel whose top-left corner it is, boxes exclude their
// right and bottom edges, and the one pen (PathPainter.h) is centred on the pixels it
// names. Painting is aliased, so every pixel holds either the pen's or the brush's colour.
// An image with a device pixel ratio above 1 gets the same picture at its finer
// resolution, each surface pixel covering ratio x ratio image pixels.
//
// Paths run through the pixel centres. A device pixel takes the pen exactly when its
// centre lies within half the pen's width of the path, touching counts (round caps and
// joins), and the brush when its centre lies inside the outline by the even-odd rule;
// both are decided in double arithmetic by the rasteriser, straight into the image's
// 32-bit pixels. Ellipses are QPainter's pictures, copied from stamps for small boxes.
// Coordinates may lie anywhere in the int range: every primitive is clipped to the image
// in double arithmetic, and one wholly off the image paints nothing.
class ImageContext final : public DeviceContext {
public:
    // Paints into `image`, which must outlive the context. The image may be replaced
    // (assigned) between calls; each call paints into the image as it is then. An image
    // that is not of a 32-bit format is converted to Format_ARGB32_Premultiplied at the
    // first paint, keeping its picture.
    explicit ImageContext(QImage& image);

    // Rectangle: the box, border included, covers exactly the pixels left..right-1,
    // top..bottom-1; an empty box paints nothing. Polygon: even-odd fill, the border
    // closing back to the first point; two points give a line segment, one point a dot
    // the pen's width across. Polyline: joins consecutive points, both end pixels
    // painted. Ellipse: the ellipse inscribed in the box, border included, within the
    // box's pixels; an empty box paints nothing.
    void Paint(const GdiPaint& paint) override;

private:
    // The image's pixels and its device pixel ratio, for one paint.
    struct Target {
        PixelTarget pixels;
        double ratio = 1.0;
    };

    void Draw(const Target& target, const RectanglePaint& rectangle);
    void Draw(const Target& target, const PolygonPaint& polygon);
    void Draw(const Target& target, const PolylinePaint& polyline);
    void Draw(const Target& target, const EllipsePaint& ellipse);

    QImage& image_;
    PathPainter paths_;
    EllipseStamps stamps_;
};

// The colour `color` (0x00BBGGRR) as an opaque QColor; the high byte is ignored.
QColor ToQColor(ColorRef color);

// The colour `color` (0x00BBGGRR) as an opaque 32-bit pixel 0xFFRRGGBB.
std::uint32_t ToPixel(ColorRef color);
