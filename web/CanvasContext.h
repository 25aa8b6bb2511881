// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "raster/PathPainter.h"
#include "raster/PixelRaster.h"
#include "toolkit/Gdi.h"
#include "web/BackImage.h"

// A device context that paints into the page's back image with the Qt window's pixel rules,
// so that the canvas shows what the window's back image holds: the integer coordinate
// (x, y) names the pixel whose top-left corner it is, boxes exclude their right and bottom
// edges, the one pen (black, one surface pixel wide) is centred on the path, and painting is
// aliased. Lines and fills are the raster layer's, decided at device pixel centres in double
// arithmetic; ellipses are the window's own pictures (WindowEllipses.h). At ratio r each
// surface pixel covers r x r image pixels. Coordinates may lie anywhere in the int range;
// an ellipse whose box is over four times the image across paints nothing.
class CanvasContext final : public DeviceContext {
public:
    // Paints into `image`, which must outlive the context and may be replaced (assigned)
    // between calls.
    explicit CanvasContext(BackImage& image);

    void Paint(const GdiPaint& paint) override;

private:
    void Draw(const PixelTarget& target, const RectanglePaint& rectangle);
    void Draw(const PixelTarget& target, const PolygonPaint& polygon);
    void Draw(const PixelTarget& target, const PolylinePaint& polyline);
    void Draw(const PixelTarget& target, const EllipsePaint& ellipse);

    BackImage& image_;
    PathPainter paths_;
};

// The colour `color` (0x00BBGGRR) as an opaque pixel of the back image; the high byte is
// ignored.
std::uint32_t ToCanvasPixel(ColorRef color);
