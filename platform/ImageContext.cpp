#include "ImageContext.h"

#include <cmath>
#include <optional>

#include "PainterRaster.h"

namespace {

constexpr std::uint32_t PenPixel = 0xFF000000;

// Half the width of the context's one pen, in surface pixels.
constexpr double PenHalfWidth = 0.5;

}  // namespace

QColor ToQColor(ColorRef color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

std::uint32_t ToPixel(ColorRef color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return 0xFF000000u | ((bits & 0xFFu) << 16) | (bits & 0xFF00u) | ((bits >> 16) & 0xFFu);
}

ImageContext::ImageContext(QImage& image) : image_(image) {}

// Opaque colours have the same 32-bit value in all three formats.
bool ImageContext::PaintsPixelsDirectly() const {
    const QImage::Format format = image_.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

PixelTarget ImageContext::Target() {
    return {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
            image_.bytesPerLine() / 4};
}

// The pixel centres of `points` in device pixels; int32 coordinates times a ratio stay
// exact or nearly so in double.
std::span<const DevicePoint> ImageContext::ToDevice(std::span<const GdiPoint> points) {
    const double ratio = image_.devicePixelRatio();
    devicePoints_.resize(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        devicePoints_[k] = {(points[k].x + 0.5) * ratio, (points[k].y + 0.5) * ratio};
    }
    return devicePoints_;
}

void ImageContext::PaintOutline(std::span<const GdiPoint> points, bool closed,
                                const std::optional<ColorRef>& fill) {
    if (points.empty()) return;
    if (!PaintsPixelsDirectly()) {
        PaintPathWithPainter(image_, OutlinePath(points, closed),
                             fill ? std::optional<QColor>(ToQColor(*fill)) : std::nullopt);
        return;
    }
    const PixelTarget target = Target();
    const std::span<const DevicePoint> path = ToDevice(points);
    if (fill) filler_.Fill(target, path, ToPixel(*fill));
    PaintPen(target, path, closed, PenHalfWidth * image_.devicePixelRatio(), PenPixel);
}

void ImageContext::PaintRectangle(int left, int top, int right, int bottom, ColorRef fill) {
    if (right <= left || bottom <= top) return;
    if (!PaintsPixelsDirectly()) {
        PaintPathWithPainter(image_, RectanglePath(left, top, right, bottom), ToQColor(fill));
        return;
    }
    // The corners through the centres of the outermost pixels, in double: right - 1 may
    // leave the int range.
    const double ratio = image_.devicePixelRatio();
    const double x0 = (left + 0.5) * ratio;
    const double y0 = (top + 0.5) * ratio;
    const double x1 = (right - 0.5) * ratio;
    const double y1 = (bottom - 0.5) * ratio;
    const DevicePoint corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const PixelTarget target = Target();
    filler_.Fill(target, corners, ToPixel(fill));
    PaintPen(target, corners, true, PenHalfWidth * ratio, PenPixel);
}

void ImageContext::PaintPolygon(std::span<const GdiPoint> points, ColorRef fill) {
    PaintOutline(points, true, fill);
}

void ImageContext::PaintPolyline(std::span<const GdiPoint> points) {
    PaintOutline(points, false, std::nullopt);
}

void ImageContext::PaintEllipse(int left, int top, int right, int bottom, ColorRef fill) {
    if (right <= left || bottom <= top) return;
    const double boxWidth = static_cast<double>(right) - left;
    const double boxHeight = static_cast<double>(bottom) - top;
    const bool small =
        boxWidth <= EllipseStamps::LargestBox && boxHeight <= EllipseStamps::LargestBox;
    if (!small || !PaintsPixelsDirectly()) {
        PaintPathWithPainter(image_, EllipsePath(left, top, right, bottom), ToQColor(fill));
        return;
    }
    // The box's top-left corner in device pixels: the pixel that holds it, and where
    // within that pixel it lies.
    const double ratio = image_.devicePixelRatio();
    const double cornerX = left * ratio;
    const double cornerY = top * ratio;
    const double originX = std::floor(cornerX);
    const double originY = std::floor(cornerY);
    const PixelTarget target = Target();
    // Wholly off the image: the picture stays within the box.
    if (originX >= target.width || originY >= target.height || (left + boxWidth) * ratio < 0.0 ||
        (top + boxHeight) * ratio < 0.0) {
        return;
    }
    const EllipseStamp& stamp =
        stamps_.Find(static_cast<int>(boxWidth), static_cast<int>(boxHeight), ratio,
                     cornerX - originX, cornerY - originY);
    PaintStamp(target, stamp, static_cast<long long>(originX), static_cast<long long>(originY),
               ToPixel(fill), PenPixel);
}
