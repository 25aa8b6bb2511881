// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <variant>

// A small drawing interface in the manner of a GDI device context: brushes are objects
// that are created, selected into a context, selected out again and deleted; shapes
// are filled with the selected brush and bordered with the context's pen. The context
// has one fixed pen, which nothing selects or replaces.
//
// Coordinates are integer surface pixels (origin top left, y down). Boxes name their
// left, top, right and bottom; the right and bottom edges are exclusive, so the box
// (0, 0, w, h) covers exactly w by h pixels, border included.

// A colour laid out as 0x00BBGGRR: red in the low byte.
using ColorRef = std::int32_t;

// One entry of a point list, x then y.
struct GdiPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const GdiPoint&, const GdiPoint&) = default;
};

// A drawing object: a solid brush, or a context's stock brush. Handles are opaque; a
// null handle means failure.
struct GdiObject;
using GdiHandle = GdiObject*;

// What one drawing call asks of a context: its box or points, and the colour of the brush
// selected when it was made. Points are borrowed from the caller for the call's duration.
struct RectanglePaint {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    ColorRef fill = 0;
};
struct PolygonPaint {
    std::span<const GdiPoint> points;
    ColorRef fill = 0;
};
struct PolylinePaint {
    std::span<const GdiPoint> points;
};
struct EllipsePaint {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    ColorRef fill = 0;
};
// A new primitive is one more alternative here, its call below, and its case in each
// concrete context, which std::visit makes the compiler ask for.
using GdiPaint = std::variant<RectanglePaint, PolygonPaint, PolylinePaint, EllipsePaint>;

// The surface a context draws on. Concrete surfaces implement the raster work; the
// object bookkeeping (which brush is selected) lives here.
class DeviceContext {
public:
    DeviceContext();
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // The object selected now; a new context holds its stock brush (white).
    GdiHandle SelectedObject() const { return selected_; }
    GdiHandle StockBrush() const;

    // Raster work of one drawing call: fills with the paint's colour and borders and
    // lines with the context's pen.
    virtual void Paint(const GdiPaint& paint) = 0;

private:
    friend GdiHandle SelectObject(DeviceContext& dc, GdiHandle object);
    GdiHandle selected_;
};

// A new solid brush of `color`. It belongs to the caller until DeleteObject.
GdiHandle CreateSolidBrush(ColorRef color);

// Selects `object` into `dc` and returns the object it displaced, to be selected
// again when done. An unknown or deleted handle changes nothing and returns null.
GdiHandle SelectObject(DeviceContext& dc, GdiHandle object);

// Deletes a brush made by CreateSolidBrush. Refuses (returns false, changes nothing)
// a handle that is unknown, already deleted, a stock brush, or still selected into a
// context.
bool DeleteObject(GdiHandle object);

// Number of brushes created and not yet deleted; zero when every step cleans up.
int LiveBrushCount();

// Fills the box with the selected brush and borders it with the pen.
bool Rectangle(DeviceContext& dc, int left, int top, int right, int bottom);

// Fills the closed polygon through the first `count` points with the selected brush,
// by the even-odd rule, and borders it with the pen. Fewer than two points: false.
bool Polygon(DeviceContext& dc, const GdiPoint* points, int count);

// Joins consecutive points of the first `count` with the pen. Fewer than two: false.
bool Polyline(DeviceContext& dc, const GdiPoint* points, int count);

// Fills the ellipse inscribed in the box with the selected brush, bordered by the pen.
bool Ellipse(DeviceContext& dc, int left, int top, int right, int bottom);
