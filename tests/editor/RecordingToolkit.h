// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "toolkit/Gdi.h"
#include "toolkit/Toolkit.h"

// One raster call as the editor issued it.
struct DrawCall {
    enum Kind { Rectangle, Polygon, Polyline, Ellipse } kind;  // GdiPaint's alternatives, in order
    std::vector<GdiPoint> points;  // the box corners for Rectangle and Ellipse
    ColorRef fill = 0;             // selected brush colour (unused for Polyline)
};
static_assert(
    std::is_same_v<std::variant_alternative_t<DrawCall::Rectangle, GdiPaint>, RectanglePaint> &&
    std::is_same_v<std::variant_alternative_t<DrawCall::Polygon, GdiPaint>, PolygonPaint> &&
    std::is_same_v<std::variant_alternative_t<DrawCall::Polyline, GdiPaint>, PolylinePaint> &&
    std::is_same_v<std::variant_alternative_t<DrawCall::Ellipse, GdiPaint>, EllipsePaint>);

// A device context that records what was drawn instead of rasterising it, for tests
// of what the editor draws and when.
class RecordingContext : public DeviceContext {
public:
    std::vector<DrawCall> calls;

    void Paint(const GdiPaint& paint) override {
        DrawCall call{static_cast<DrawCall::Kind>(paint.index()), {}, 0};
        std::visit(
            [&call](const auto& primitive) {
                if constexpr (requires { primitive.points; }) {
                    call.points.assign(primitive.points.begin(), primitive.points.end());
                } else {
                    call.points = {{primitive.left, primitive.top},
                                   {primitive.right, primitive.bottom}};
                }
                if constexpr (requires { primitive.fill; }) call.fill = primitive.fill;
            },
            paint);
        calls.push_back(std::move(call));
    }
};

// The toolkit's side of the window, recorded: the mode buttons are plain state the test
// sets, titles and message boxes are collected, refreshes are counted.
class RecordingToolkit : public Toolkit {
public:
    int selectedMode = 2;
    SurfaceSize size{265.0f, 241.0f};
    RecordingContext context;
    // "show", "title:<text>", "refresh" and "message:<text>", in the order they happened.
    std::vector<std::string> events;

    void ShowMainWindow() override { events.emplace_back("show"); }
    void SetWindowTitle(std::string_view text) override {
        events.push_back("title:" + std::string(text));
    }
    bool IsModeButtonSelected(int index) const override { return index == selectedMode; }
    DeviceContext& SurfaceContext() override { return context; }
    SurfaceSize SurfaceSizePixels() const override { return size; }
    void RefreshSurface() override { events.emplace_back("refresh"); }
    void ShowMessageBox(std::string_view text) override {
        events.push_back("message:" + std::string(text));
    }

    int Count(std::string_view event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }
    std::string LastTitle() const {
        for (auto e = events.rbegin(); e != events.rend(); ++e) {
            if (e->starts_with("title:")) return e->substr(6);
        }
        return {};
    }
    // Forgets what was recorded so far, so a test sees only what its own step did.
    void Clear() {
        events.clear();
        context.calls.clear();
    }
};
