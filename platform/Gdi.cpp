/*
 * Keeps solid brushes as heap objects behind handles and forwards drawing calls to the context's
 * Paint methods with the selected brush's colour. CreateSolidBrush registers a brush, SelectObject
 * moves a context's selection to it, and DeleteObject frees it once no context has it selected.
 */
#include "Gdi.h"

#include <unordered_set>

struct GdiObject {
    ColorRef color = 0;
    bool stock = false;
    int selections = 0;  // contexts this object is selected into
};

namespace {

// Brushes made by CreateSolidBrush and not yet deleted, so that a stale or foreign
// handle is refused instead of followed.
std::unordered_set<GdiObject*>& LiveBrushes() {
    static std::unordered_set<GdiObject*> brushes;
    return brushes;
}

GdiObject& StockWhiteBrush() {
    static GdiObject brush{0x00FFFFFF, true, 0};
    return brush;
}

// Compares addresses only, so null or an unknown handle is not dereferenced here.
bool IsUsable(GdiHandle object) {
    return object == &StockWhiteBrush() || LiveBrushes().contains(object);
}

ColorRef SelectedColor(const DeviceContext& dc) { return dc.SelectedObject()->color; }

}  // namespace

// Starting on the stock brush gives SelectedColor an object to read before any SelectObject call.
DeviceContext::DeviceContext() : selected_(&StockWhiteBrush()) { ++selected_->selections; }

DeviceContext::~DeviceContext() { --selected_->selections; }

GdiHandle DeviceContext::StockBrush() const { return &StockWhiteBrush(); }

GdiHandle CreateSolidBrush(ColorRef color) {
    auto* brush = new GdiObject{color, false, 0};
    LiveBrushes().insert(brush);
    return brush;
}

GdiHandle SelectObject(DeviceContext& dc, GdiHandle object) {
    if (!IsUsable(object)) {
        return nullptr;
    }
    GdiHandle displaced = dc.selected_;
    // With one context, reselecting its current brush takes the count from 1 to 0 and back to 1.
    --displaced->selections;
    ++object->selections;
    dc.selected_ = object;
    return displaced;
}

// A brush selected into two contexts has a count of 2 and cannot be deleted until both have let go
// of it.
bool DeleteObject(GdiHandle object) {
    if (object == nullptr || object->stock || !LiveBrushes().contains(object) ||
        object->selections > 0) {
        return false;
    }
    LiveBrushes().erase(object);
    delete object;
    return true;
}

int LiveBrushCount() { return static_cast<int>(LiveBrushes().size()); }

bool Rectangle(DeviceContext& dc, int left, int top, int right, int bottom) {
    dc.PaintRectangle(left, top, right, bottom, SelectedColor(dc));
    return true;
}

bool Polygon(DeviceContext& dc, const GdiPoint* points, int count) {
    // The count test also keeps a negative count from turning into a huge std::size_t below.
    if (points == nullptr || count < 2) {
        return false;
    }
    dc.PaintPolygon({points, static_cast<std::size_t>(count)}, SelectedColor(dc));
    return true;
}

bool Polyline(DeviceContext& dc, const GdiPoint* points, int count) {
    if (points == nullptr || count < 2) {
        return false;
    }
    dc.PaintPolyline({points, static_cast<std::size_t>(count)});
    return true;
}

bool Ellipse(DeviceContext& dc, int left, int top, int right, int bottom) {
    dc.PaintEllipse(left, top, right, bottom, SelectedColor(dc));
    return true;
}
