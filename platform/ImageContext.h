#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <optional>
#include <vector>

#include "EllipseStamp.h"
#include "Gdi.h"
#include "PaintDamage.h"
#include "PixelRaster.h"
#include "SpanCache.h"

// A device context that paints into a QImage, with GDI's pixel rules: the integer
// coordinate (x, y) names the pixel whose top-left corner it is, boxes exclude their
// right and bottom edges, and the one pen is black and one surface pixel wide, centred
// on the pixels it names. Painting is aliased, so every pixel holds either the pen's or
// the brush's colour. An image with a device pixel ratio above 1 gets the same picture
// at its finer resolution, each surface pixel covering ratio x ratio image pixels.
//
// Paths run through the pixel centres. A device pixel takes the pen exactly when its
// centre lies within half a surface pixel of the path, touching counts (round caps and
// joins), and the brush when its centre lies inside the outline by the even-odd rule;
// both are decided in double arithmetic, straight into the pixels of a 32-bit image
// (RGB32 or ARGB32, premultiplied or not). Images of other formats are painted through
// QPainter, to the same rules up to Qt's fixed-point and curve approximation. Ellipses
// are QPainter's pictures, drawn once per box size and phase and then copied. A path
// painted again unchanged is painted from the spans kept of it (SpanCache).
//
// Coordinates may lie anywhere in the int range: every primitive is clipped to the image
// in double arithmetic, and one wholly off the image paints nothing.
class ImageContext final : public DeviceContext {
public:
    // Paints into `image`, which must outlive the context. The image may be replaced
    // (assigned) between calls; each call paints into the image as it is then.
    explicit ImageContext(QImage& image);

    // The box, border included, covers exactly the pixels left..right-1, top..bottom-1.
    // An empty box (right <= left or bottom <= top) paints nothing.
    void PaintRectangle(int left, int top, int right, int bottom, ColorRef fill) override;

    // Even-odd fill; the border joins the points and closes back to the first. Two
    // points give a line segment, one point a dot the pen's width across.
    void PaintPolygon(std::span<const GdiPoint> points, ColorRef fill) override;

    // Joins consecutive points; both end pixels are painted. One point gives a dot.
    void PaintPolyline(std::span<const GdiPoint> points) override;

    // The ellipse inscribed in the box, border included, within the box's pixels. An
    // empty box paints nothing.
    void PaintEllipse(int left, int top, int right, int bottom, ColorRef fill) override;

    // The box of image pixels that painting may have changed since the last call, empty
    // when nothing did, so that the screen's copy needs only that box (PaintDamage says
    // how it is bounded); an image replaced or changed by other code counts as changed
    // throughout.
    QRect TakeDamage();

private:
    // What painting needs of the image, looked up at the first paint of a frame (after
    // TakeDamage) and again whenever the image is no longer as this context left it.
    struct Frame {
        bool current = false;
        bool direct = false;  // a 32-bit format, painted pixel by pixel
        double ratio = 1.0;
        PixelTarget target;  // when direct
    };

    const Frame& CurrentFrame();
    void ImageChangedElsewhere();
    PixelBox WholeImage() const;
    void PaintWithPainter(const QPainterPath& path, const std::optional<QColor>& fill);

    std::span<const DevicePoint> ToDevice(std::span<const GdiPoint> points, double ratio);
    void PaintOutline(std::span<const GdiPoint> points, bool closed,
                      const std::optional<ColorRef>& fill);
    // Paints `path` as `kind` in `color`, from the spans of an earlier call where the
    // cache holds them, else rasterised and kept.
    void PaintCached(const PixelTarget& target, SpanCache::Kind kind,
                     std::span<const DevicePoint> path, double halfWidth, std::uint32_t color);

    QImage& image_;
    std::vector<DevicePoint> devicePoints_;  // kept, so that painting allocates nothing
    EvenOddFiller filler_;
    SpanCache spans_;
    Frame frame_;
    PaintDamage damage_;
    PixelBox restore_;       // while painting a cover, the box it needs painting in
    bool covering_ = false;  // painting a cover, whose spans are not paints over it
    qint64 imageKey_ = 0;    // QImage::cacheKey of the image as this context last left it
    EllipseStamps stamps_;
};

// The colour `color` (0x00BBGGRR) as an opaque QColor; the high byte is ignored.
QColor ToQColor(ColorRef color);

// The colour `color` (0x00BBGGRR) as an opaque 32-bit pixel 0xFFRRGGBB.
std::uint32_t ToPixel(ColorRef color);
