// SPDX-License-Identifier: MIT
#include "qt/ImageContext.h"

#include <cmath>
#include <variant>

#include "qt/PainterRaster.h"
#include "raster/EllipseStamp.h"

namespace {

// Opaque colours have the same 32-bit value in all three formats.
bool IsDirect(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QColor ToQColor(ColorRef color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

// Green keeps its place while red and blue trade ends: 0x00102030 becomes 0xFF302010.
std::uint32_t ToPixel(ColorRef color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return 0xFF000000u | ((bits & 0xFFu) << 16) | (bits & 0xFF00u) | ((bits >> 16) & 0xFFu);
}

ImageContext::ImageContext(QImage& image) : image_(image) {}

void ImageContext::Paint(const GdiPaint& paint) {
    if (image_.isNull()) return;
    // This must come before the target is built: a conversion can move the pixels to a new buffer,
    // and the pointer and stride taken below have to describe that one.
    if (!IsDirect(image_.format())) image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    // bits() detaches an image that shares its pixels, so a copy taken earlier keeps its
    // picture.
    const Target target{{reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(),
                         image_.height(), image_.bytesPerLine() / 4},
                        image_.devicePixelRatio()};
    // The type held in the variant picks the Draw overload.
    std::visit([&](const auto& primitive) { Draw(target, primitive); }, paint);
}

void ImageContext::Draw(const Target& target, const RectanglePaint& rectangle) {
    const auto& [left, top, right, bottom, fill] = rectangle;
    paths_.Box(target.pixels, target.ratio, left, top, right, bottom, ToPixel(fill));
}

void ImageContext::Draw(const Target& target, const PolygonPaint& polygon) {
    paths_.Polygon(target.pixels, target.ratio, polygon.points, ToPixel(polygon.fill));
}

void ImageContext::Draw(const Target& target, const PolylinePaint& polyline) {
    paths_.Polyline(target.pixels, target.ratio, polyline.points);
}

void ImageContext::Draw(const Target& target, const EllipsePaint& ellipse) {
    const auto& [left, top, right, bottom, fill] = ellipse;
    if (right <= left || bottom <= top) return;
    // Widened before subtracting, since a box from -2000000000 to 2000000000 is wider than an int
    // can hold.
    const double boxWidth = static_cast<double>(right) - left;
    const double boxHeight = static_cast<double>(bottom) - top;
    if (boxWidth > EllipseStamps::kLargestBox || boxHeight > EllipseStamps::kLargestBox) {
        // No transform is passed, because QPainter applies the image's own device pixel ratio; the
        // path stays in surface pixels.
        PaintPathWithPainter(image_, EllipsePath(left, top, right, bottom), ToQColor(fill));
        return;
    }
    // The box's top-left corner in device pixels: the pixel that holds it, and where
    // within that pixel it lies.
    const double ratio = target.ratio;
    const double cornerX = left * ratio;
    const double cornerY = top * ratio;
    // Floor, not truncation, keeps the phase in [0, 1) left of the image too: a corner at -4.5
    // gives pixel -5 and phase 0.5, where a cast alone would give -4 and -0.5.
    const auto x = static_cast<long long>(std::floor(cornerX));
    const auto y = static_cast<long long>(std::floor(cornerY));
    // Wholly off the image: the picture stays within the box.
    if (x >= target.pixels.width || y >= target.pixels.height || (left + boxWidth) * ratio < 0.0 ||
        (top + boxHeight) * ratio < 0.0) {
        return;
    }
    // At ratio 1 both phases are 0, so ellipses of one size share a stamp wherever they lie; at
    // 1.5, left 3 gives 4.5, hence pixel 4 and phase 0.5.
    const EllipseStamp& stamp =
        stamps_.Find(static_cast<int>(boxWidth), static_cast<int>(boxHeight), ratio,
                     cornerX - static_cast<double>(x), cornerY - static_cast<double>(y));
    // The fill colour enters only here, so one stamp serves every colour.
    PaintStamp(target.pixels, stamp, x, y, ToPixel(fill), kPenPixel);
}
