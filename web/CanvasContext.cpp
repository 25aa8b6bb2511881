// SPDX-License-Identifier: MIT
#include "web/CanvasContext.h"

#include <variant>

#include "raster/EllipseStamp.h"
#include "web/WindowEllipses.h"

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

void CanvasContext::Draw(const PixelTarget& target, const RectanglePaint& rectangle) {
    const auto& [left, top, right, bottom, fill] = rectangle;
    paths_.Box(target, image_.ratio, left, top, right, bottom, ToCanvasPixel(fill));
}

void CanvasContext::Draw(const PixelTarget& target, const PolygonPaint& polygon) {
    paths_.Polygon(target, image_.ratio, polygon.points, ToCanvasPixel(polygon.fill));
}

void CanvasContext::Draw(const PixelTarget& target, const PolylinePaint& polyline) {
    paths_.Polyline(target, image_.ratio, polyline.points);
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
    if (const EllipseStamp* stamp = TheWindowEllipses().Find(
            static_cast<int>(boxWidth), static_cast<int>(boxHeight), image_.ratio)) {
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
