// SPDX-License-Identifier: MIT
#include "qt/ImageContext.h"

#include <cmath>
#include <variant>

#include "qt/ContextPen.h"
#include "qt/PainterRaster.h"
#include "raster/EllipseStamp.h"

namespace {

// Half the pen's width at the image's resolution.
double PenHalfWidth(double ratio) { return 0.5 * kPenWidth * ratio; }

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

std::uint32_t ToPixel(ColorRef color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return 0xFF000000u | ((bits & 0xFFu) << 16) | (bits & 0xFF00u) | ((bits >> 16) & 0xFFu);
}

ImageContext::ImageContext(QImage& image) : image_(image) {}

void ImageContext::Paint(const GdiPaint& paint) {
    if (image_.isNull()) return;
    if (!IsDirect(image_.format())) image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    // bits() detaches an image that shares its pixels, so a copy taken earlier keeps its
    // picture.
    const Target target{{reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(),
                         image_.height(), image_.bytesPerLine() / 4},
                        image_.devicePixelRatio()};
    std::visit([&](const auto& primitive) { Draw(target, primitive); }, paint);
}

// The pixel centres of `points` in device pixels; int32 coordinates times a ratio stay
// exact or nearly so in double.
std::span<const DevicePoint> ImageContext::ToDevice(std::span<const GdiPoint> points,
                                                    double ratio) {
    devicePoints_.resize(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        devicePoints_[k] = {(points[k].x + 0.5) * ratio, (points[k].y + 0.5) * ratio};
    }
    return devicePoints_;
}

void ImageContext::Draw(const Target& target, const RectanglePaint& rectangle) {
    const auto& [left, top, right, bottom, fill] = rectangle;
    if (right <= left || bottom <= top) return;
    // The corners through the centres of the outermost pixels, in double: right - 1 may
    // leave the int range.
    const double ratio = target.ratio;
    const double x0 = (left + 0.5) * ratio;
    const double y0 = (top + 0.5) * ratio;
    const double x1 = (right - 0.5) * ratio;
    const double y1 = (bottom - 0.5) * ratio;
    const DevicePoint corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    filler_.Fill(target.pixels, corners, ToPixel(fill));
    PaintPen(target.pixels, corners, true, PenHalfWidth(ratio), kPenPixel);
}

void ImageContext::Draw(const Target& target, const PolygonPaint& polygon) {
    const std::span<const DevicePoint> path = ToDevice(polygon.points, target.ratio);
    filler_.Fill(target.pixels, path, ToPixel(polygon.fill));
    PaintPen(target.pixels, path, true, PenHalfWidth(target.ratio), kPenPixel);
}

void ImageContext::Draw(const Target& target, const PolylinePaint& polyline) {
    PaintPen(target.pixels, ToDevice(polyline.points, target.ratio), false,
             PenHalfWidth(target.ratio), kPenPixel);
}

void ImageContext::Draw(const Target& target, const EllipsePaint& ellipse) {
    const auto& [left, top, right, bottom, fill] = ellipse;
    if (right <= left || bottom <= top) return;
    const double boxWidth = static_cast<double>(right) - left;
    const double boxHeight = static_cast<double>(bottom) - top;
    if (boxWidth > EllipseStamps::kLargestBox || boxHeight > EllipseStamps::kLargestBox) {
        PaintPathWithPainter(image_, EllipsePath(left, top, right, bottom), ToQColor(fill));
        return;
    }
    // The box's top-left corner in device pixels: the pixel that holds it, and where
    // within that pixel it lies.
    const double ratio = target.ratio;
    const double cornerX = left * ratio;
    const double cornerY = top * ratio;
    const auto x = static_cast<long long>(std::floor(cornerX));
    const auto y = static_cast<long long>(std::floor(cornerY));
    // Wholly off the image: the picture stays within the box.
    if (x >= target.pixels.width || y >= target.pixels.height || (left + boxWidth) * ratio < 0.0 ||
        (top + boxHeight) * ratio < 0.0) {
        return;
    }
    const EllipseStamp& stamp =
        stamps_.Find(static_cast<int>(boxWidth), static_cast<int>(boxHeight), ratio,
                     cornerX - static_cast<double>(x), cornerY - static_cast<double>(y));
    PaintStamp(target.pixels, stamp, x, y, ToPixel(fill), kPenPixel);
}
