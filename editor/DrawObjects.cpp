// SPDX-License-Identifier: MIT
#include "editor/Form1.h"
#include "editor/PixelRounding.h"

using shapes::AddPoints;
using shapes::PointF;
using shapes::Shape;
using shapes::ShapesIntersect;
using shapes::UpdateBounds;
using shapes::UsedVertexCount;

namespace {

constexpr ColorRef kBackgroundColor = 0x00CFCFCF;  // light grey
constexpr ColorRef kVertexMarkerColor = 0;         // black
constexpr double kPositionMarkerRadius = 3;
constexpr double kVertexMarkerRadius = 2;
constexpr std::int32_t kFewestVerticesToOutline = 2;

constexpr const char* kIntersectTitle = "（交差）";
constexpr const char* kApartTitle = "（交差していない）";

// A brush selected into the surface for one drawing stage: created and selected on
// construction, selected out and deleted on destruction, so the context holds on
// return exactly what it held before.
class SelectedBrush {
public:
    SelectedBrush(Toolkit& toolkit, ColorRef color)
        : toolkit_(toolkit),
          brush_(CreateSolidBrush(color)),
          displaced_(SelectObject(toolkit.SurfaceContext(), brush_)) {}
    ~SelectedBrush() {
        SelectObject(toolkit_.SurfaceContext(), displaced_);
        DeleteObject(brush_);
    }
    SelectedBrush(const SelectedBrush&) = delete;
    SelectedBrush& operator=(const SelectedBrush&) = delete;

private:
    Toolkit& toolkit_;
    GdiHandle brush_;
    GdiHandle displaced_;
};

// Draws the ellipse inscribed in the box of `radius` around `center`, in the selected
// brush.
void DrawMarker(DeviceContext& dc, double centerX, double centerY, double radius) {
    Ellipse(dc, NearestPixel(centerX - radius), NearestPixel(centerY - radius),
            NearestPixel(centerX + radius), NearestPixel(centerY + radius));
}

// The closed point list of the vertices in use: n + 1 entries, the last repeating the
// first. Each entry is the absolute vertex summed in double, not rounded to float.
void BuildPointList(const Shape& shape, std::vector<GdiPoint>& list) {
    const std::int32_t n = UsedVertexCount(shape);
    list.resize(static_cast<std::size_t>(n) + 1);
    for (std::int32_t j = 0; j <= n; ++j) {
        const PointF& v = shape.Vertices[static_cast<std::size_t>(j % n)];
        list[static_cast<std::size_t>(j)] = {NearestPixel(double{v.x} + double{shape.Position.x}),
                                             NearestPixel(double{v.y} + double{shape.Position.y})};
    }
}

}  // namespace

void Form1::DrawObjects() {
    PaintBackground();
    UpdateBounds(Shapes[0]);
    UpdateBounds(Shapes[1]);
    // Fills first, both shapes, then outlines and position markers, so both outlines
    // stay visible over both fills.
    for (int pass = 0; pass < 4; ++pass) {
        PaintShapePass(pass);
    }
    PaintVertexMarkers();
    toolkit_.SetWindowTitle(ShapesIntersect(Shapes[0], Shapes[1]) ? kIntersectTitle : kApartTitle);
    toolkit_.RefreshSurface();
}

void Form1::PaintBackground() {
    const SurfaceSize size = toolkit_.SurfaceSizePixels();
    SelectedBrush brush(toolkit_, kBackgroundColor);
    Rectangle(toolkit_.SurfaceContext(), 0, 0, NearestPixel(size.width), NearestPixel(size.height));
}

void Form1::PaintShapePass(int pass) {
    const int k = pass % 2;
    const Shape& shape = Shapes[static_cast<std::size_t>(k)];
    const std::int32_t n = UsedVertexCount(shape);
    if (n < kFewestVerticesToOutline) {
        return;
    }

    SelectedBrush brush(toolkit_, shape.FillColor);
    // The fill pass builds the list; the outline pass of the same shape reuses it,
    // since nothing changes the shape in between.
    std::vector<GdiPoint>& list = pointLists_[static_cast<std::size_t>(k)];
    const bool fillPass = pass < 2;
    if (fillPass) {
        BuildPointList(shape, list);
        Polygon(toolkit_.SurfaceContext(), list.data(), n);
        return;
    }
    Polyline(toolkit_.SurfaceContext(), list.data(), n + 1);
    // The shape under construction shows no position marker.
    if (!IsMode(static_cast<EditModeIndex>(k))) {
        DrawMarker(toolkit_.SurfaceContext(), shape.Position.x, shape.Position.y,
                   kPositionMarkerRadius);
    }
}

void Form1::PaintVertexMarkers() {
    SelectedBrush brush(toolkit_, kVertexMarkerColor);
    for (const Shape& shape : Shapes) {
        const std::int32_t n = UsedVertexCount(shape);
        for (std::int32_t j = 0; j < n; ++j) {
            const PointF p = AddPoints(shape.Vertices[static_cast<std::size_t>(j)], shape.Position);
            DrawMarker(toolkit_.SurfaceContext(), p.x, p.y, kVertexMarkerRadius);
        }
    }
}
