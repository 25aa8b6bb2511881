#pragma once

#include <string>
#include <vector>

#include "toolkit/Gdi.h"
#include "toolkit/Toolkit.h"

// One raster call as the editor issued it.
struct DrawCall {
    enum Kind { Rectangle, Polygon, Polyline, Ellipse } kind;
    std::vector<GdiPoint> points;  // the box corners for Rectangle and Ellipse
    ColorRef fill = 0;             // selected brush colour (unused for Polyline)
};

// A device context that records what was drawn instead of rasterising it, for tests
// of what the editor draws and when.
class RecordingContext : public DeviceContext {
public:
    std::vector<DrawCall> calls;

    void PaintRectangle(int left, int top, int right, int bottom, ColorRef fill) override {
        calls.push_back({DrawCall::Rectangle, {{left, top}, {right, bottom}}, fill});
    }
    void PaintPolygon(std::span<const GdiPoint> points, ColorRef fill) override {
        calls.push_back({DrawCall::Polygon, {points.begin(), points.end()}, fill});
    }
    void PaintPolyline(std::span<const GdiPoint> points) override {
        calls.push_back({DrawCall::Polyline, {points.begin(), points.end()}, 0});
    }
    void PaintEllipse(int left, int top, int right, int bottom, ColorRef fill) override {
        calls.push_back({DrawCall::Ellipse, {{left, top}, {right, bottom}}, fill});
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
