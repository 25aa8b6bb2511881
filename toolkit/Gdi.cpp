// SPDX-License-Identifier: MIT
#include "toolkit/Gdi.h"

#include <deque>
#include <unordered_set>
#include <vector>

struct GdiObject {
    ColorRef color = 0;
    bool stock = false;
    bool live = false;   // made by CreateSolidBrush and not yet deleted
    int selections = 0;  // contexts this object is selected into
};

namespace {

// Every brush slot ever handed out. Deleted brushes keep their slot, marked not live,
// and the next CreateSolidBrush reuses it: a repaint creates and deletes several
// brushes, and this way it allocates nothing once the pool has grown to fit. The set
// of all slots lets a stale or foreign handle be refused instead of followed.
struct BrushPool {
    std::deque<GdiObject> slots;  // stable addresses
    std::vector<GdiObject*> free;
    std::unordered_set<const GdiObject*> known;
    int live = 0;
};

BrushPool& Brushes() {
    static BrushPool pool;
    return pool;
}

GdiObject& StockWhiteBrush() {
    static GdiObject brush{0x00FFFFFF, true, true, 0};
    return brush;
}

bool IsUsable(GdiHandle object) {
    if (object == &StockWhiteBrush()) return true;
    return Brushes().known.contains(object) && object->live;
}

ColorRef SelectedColor(const DeviceContext& dc) { return dc.SelectedObject()->color; }

}  // namespace

DeviceContext::DeviceContext() : selected_(&StockWhiteBrush()) { ++selected_->selections; }

DeviceContext::~DeviceContext() { --selected_->selections; }

GdiHandle DeviceContext::StockBrush() const { return &StockWhiteBrush(); }

GdiHandle CreateSolidBrush(ColorRef color) {
    BrushPool& pool = Brushes();
    GdiObject* brush = nullptr;
    if (!pool.free.empty()) {
        brush = pool.free.back();
        pool.free.pop_back();
    } else {
        brush = &pool.slots.emplace_back();
        pool.known.insert(brush);
    }
    *brush = GdiObject{color, false, true, 0};
    ++pool.live;
    return brush;
}

GdiHandle SelectObject(DeviceContext& dc, GdiHandle object) {
    if (!IsUsable(object)) {
        return nullptr;
    }
    GdiHandle displaced = dc.selected_;
    --displaced->selections;
    ++object->selections;
    dc.selected_ = object;
    return displaced;
}

bool DeleteObject(GdiHandle object) {
    if (!IsUsable(object) || object->stock || object->selections > 0) {
        return false;
    }
    BrushPool& pool = Brushes();
    object->live = false;
    pool.free.push_back(object);
    --pool.live;
    return true;
}

int LiveBrushCount() { return Brushes().live; }

bool Rectangle(DeviceContext& dc, int left, int top, int right, int bottom) {
    dc.Paint(RectanglePaint{left, top, right, bottom, SelectedColor(dc)});
    return true;
}

bool Polygon(DeviceContext& dc, const GdiPoint* points, int count) {
    if (points == nullptr || count < 2) {
        return false;
    }
    dc.Paint(PolygonPaint{{points, static_cast<std::size_t>(count)}, SelectedColor(dc)});
    return true;
}

bool Polyline(DeviceContext& dc, const GdiPoint* points, int count) {
    if (points == nullptr || count < 2) {
        return false;
    }
    dc.Paint(PolylinePaint{{points, static_cast<std::size_t>(count)}});
    return true;
}

bool Ellipse(DeviceContext& dc, int left, int top, int right, int bottom) {
    dc.Paint(EllipsePaint{left, top, right, bottom, SelectedColor(dc)});
    return true;
}
