#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <optional>
#include <vector>

#include "qt/EllipseStamp.h"
#include "qt/PaintDamage.h"
#include "qt/SpanCache.h"
#include "raster/PixelRaster.h"
#include "toolkit/Gdi.h"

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
//
// A frame is a cover, a box over the whole image, and the paints after it. A frame whose
// cover repeats the last one is held and painted at Flush or TakeDamage, and then only
// where its paints differ from the last frame's, the image holding the rest already
// (PaintDamage). Read or change the image after one of those, not in between: an image
// changed meanwhile gets the whole frame painted, or, replaced by one of another size or
// ratio, only the rest of it, as any other image would.
class ImageContext final : public DeviceContext {
public:
    // Paints into `image`, which must outlive the context. The image may be replaced
    // (assigned) between frames; each call paints into the image as it is then.
    explicit ImageContext(QImage& image);
    ~ImageContext() override;
    ImageContext(const ImageContext&) = delete;
    ImageContext& operator=(const ImageContext&) = delete;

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

    // Paints the frame held so far; the image then holds every paint made.
    void Flush();

    // Flushes, then returns the box of image pixels that painting may have changed since
    // the last call, empty when nothing did, so that the screen's copy needs only that
    // box (PaintDamage says how it is bounded); an image replaced or changed by other
    // code counts as changed throughout.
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

    // A paint of a held frame, to be painted when it is flushed: a path's spans, or an
    // ellipse's stamp with its mark (0, 0) at device pixel (x, y).
    struct Held {
        const SpanCache::Spans* spans = nullptr;
        const EllipseStamp* stamp = nullptr;
        long long x = 0;
        long long y = 0;
        std::uint32_t color = 0;
        PixelBox box;
        bool paintedAgain = false;  // a later paint of the frame is the same picture
    };
    // The cover of a held frame, and the pixels its pen leaves alone.
    struct HeldCover {
        const SpanCache::Spans* fill = nullptr;
        const SpanCache::Spans* pen = nullptr;
        std::uint32_t color = 0;
        PaintDamage::Cover cover;
        PixelBox penFree;
    };

    const Frame& CurrentFrame();
    void LookUpFrame();
    void ImageChangedElsewhere();
    PixelBox WholeImage() const;
    void PaintWithPainter(const QPainterPath& path, const std::optional<QColor>& fill);

    std::span<const DevicePoint> ToDevice(std::span<const GdiPoint> points, double ratio);
    void PaintOutline(std::span<const GdiPoint> points, bool closed,
                      const std::optional<ColorRef>& fill);
    void PaintCover(const PixelTarget& target, const PaintDamage::Cover& cover,
                    std::span<const DevicePoint> corners, const PixelBox& penFree);
    // The spans of `path` as `kind`: those kept from an earlier call, else rasterised
    // and kept.
    const SpanCache::Spans& SpansOf(const PixelTarget& target, SpanCache::Kind kind,
                                    std::span<const DevicePoint> path, double halfWidth);
    // Paints `path` as `kind` in `color`, or holds it while a frame is held.
    void PaintCached(const PixelTarget& target, SpanCache::Kind kind,
                     std::span<const DevicePoint> path, double halfWidth, std::uint32_t color);
    void MarkPathsPaintedAgain();
    void PaintHeldWithin(const PixelTarget& target, const PixelBox& box);

    QImage& image_;
    std::vector<DevicePoint> devicePoints_;  // kept, so that painting allocates nothing
    EvenOddFiller filler_;
    SpanCache spans_;
    Frame frame_;
    PaintDamage damage_;
    qint64 imageKey_ = 0;  // QImage::cacheKey of the image as this context left it
    EllipseStamps stamps_;
    // The frame held, if any. Its spans are those the cache has found or stored
    // since `holdingSince_` on its clock, and no Store may take their place.
    bool holding_ = false;
    HeldCover heldCover_;
    std::vector<Held> held_;
    std::uint64_t holdingSince_ = 0;
    std::vector<std::size_t> heldPaths_;  // where held_ holds spans
};

// The colour `color` (0x00BBGGRR) as an opaque QColor; the high byte is ignored.
QColor ToQColor(ColorRef color);

// The colour `color` (0x00BBGGRR) as an opaque 32-bit pixel 0xFFRRGGBB.
std::uint32_t ToPixel(ColorRef color);
