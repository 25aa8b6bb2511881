// SPDX-License-Identifier: MIT
#include "web/CanvasContext.h"

#include <variant>

#include "raster/EllipseStamp.h"
#include "web/WindowEllipses.h"

namespace {

// The pen: black, opaque, one surface pixel wide.
constexpr std::uint32_t kPenPixel = 0xFF000000u;
constexpr double kPenWidth = 1.0;

}  // namespace

// In memory the bytes run red, green, blue, alpha: on a little-endian machine, which
// WebAssembly is, that is the value 0xAABBGGRR, the colour's own layout plus alpha.
std::uint32_t ToCanvasPixel(ColorRef color) {
    return 0xFF000000u | (static_cast<std::uint32_t>(color) & 0x00FFFFFFu);
}

CanvasContext::CanvasContext(BackImage& image) : image_(image) {}

void CanvasContext::Paint(const GdiPaint& paint) {
    if (image_.pixels.empty()) return;
    const PixelTarget target{image_.pixels.data(), image_.width, image_.height, image_.width};
    std::visit([&](const auto& primitive) { Draw(target, primitive); }, paint);
}

// The pixel centres of `points` in device pixels.
std::span<const DevicePoint> CanvasContext::ToDevice(std::span<const GdiPoint> points) {
    const double ratio = image_.ratio;
    devicePoints_.resize(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        devicePoints_[k] = {(points[k].x + 0.5) * ratio, (points[k].y + 0.5) * ratio};
    }
    return devicePoints_;
}

void CanvasContext::Draw(const PixelTarget& target, const RectanglePaint& rectangle) {
    const auto& [left, top, right, bottom, fill] = rectangle;
    if (right <= left || bottom <= top) return;
    // The corners through the centres of the outermost pixels, in double: right - 1 may
    // leave the int range.
    const double ratio = image_.ratio;
    const double x0 = (left + 0.5) * ratio;
    const double y0 = (top + 0.5) * ratio;
    const double x1 = (right - 0.5) * ratio;
    const double y1 = (bottom - 0.5) * ratio;
    const DevicePoint corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    filler_.Fill(target, corners, ToCanvasPixel(fill));
    PaintPen(target, corners, true, 0.5 * kPenWidth * ratio, kPenPixel);
}

void CanvasContext::Draw(const PixelTarget& target, const PolygonPaint& polygon) {
    const std::span<const DevicePoint> path = ToDevice(polygon.points);
    filler_.Fill(target, path, ToCanvasPixel(polygon.fill));
    PaintPen(target, path, true, 0.5 * kPenWidth * image_.ratio, kPenPixel);
}

void CanvasContext::Draw(const PixelTarget& target, const PolylinePaint& polyline) {
    PaintPen(target, ToDevice(polyline.points), false, 0.5 * kPenWidth * image_.ratio, kPenPixel);
}

void CanvasContext::Draw(const PixelTarget& target, const EllipsePaint& ellipse) {
    const auto& [left, top, right, bottom, fill] = ellipse;
    if (right <= left || bottom <= top) return;
    const long long boxWidth = static_cast<long long>(right) - left;
    const long long boxHeight = static_cast<long long>(bottom) - top;
    const long long ratio = image_.ratio;
    const long long x = left * ratio;
    const long long y = top * ratio;
    // Wholly off the image: the picture stays within the box.
    if (x >= target.width || y >= target.height || x + boxWidth * ratio < 0 ||
        y + boxHeight * ratio < 0) {
        return;
    }
    const std::uint32_t pixel = ToCanvasPixel(fill);
    if (const EllipseStamp* stamp = TheWindowEllipses().Find(static_cast<int>(boxWidth),
                                                             static_cast<int>(boxHeight),
                                                             image_.ratio)) {
        PaintStamp(target, *stamp, x, y, pixel, kPenPixel);
        return;
    }
    // Tracing costs the box's whole area, so an ellipse far larger than the image is left
    // out; the editor draws none (its markers are boxes of 4 and 6).
    if (boxWidth * ratio > 4LL * target.width + 4 || boxHeight * ratio > 4LL * target.height + 4) {
        return;
    }
    PaintStamp(target,
               TracedEllipse(static_cast<int>(boxWidth), static_cast<int>(boxHeight), image_.ratio),
               x, y, pixel, kPenPixel);
}
