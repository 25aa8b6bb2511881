// SPDX-License-Identifier: MIT
#include "editor/Form1.h"

using shapes::AddVertex;
using shapes::CenterShape;
using shapes::MessageSink;
using shapes::PointF;
using shapes::ScopedMessageSink;
using shapes::Shape;
using shapes::UpdateBounds;

namespace {

// Start-up scene: a square and a triangle that overlap, in surface pixels.
constexpr PointF kStartSquare[] = {{10, 10}, {100, 10}, {100, 100}, {10, 100}};
constexpr PointF kStartTriangle[] = {{50, 50}, {200, 10}, {30, 10}};
constexpr std::int32_t kLightRed = 0x00CFCFFF;   // red 255, green 207, blue 207
constexpr std::int32_t kLightBlue = 0x00FFCFCF;  // red 207, green 207, blue 255

// Enters `points` as a new polygon of `shape`, whose Position is still (0, 0), so the
// points are surface coordinates; then finishes it.
template <std::size_t N>
void BuildShape(Shape& shape, const PointF (&points)[N], std::int32_t fillColor) {
    std::int32_t count = 0;
    for (const PointF& p : points) {
        AddVertex(shape, p.x, p.y, count);
    }
    shape.FillColor = fillColor;
    CenterShape(shape);
    UpdateBounds(shape);
}

}  // namespace

void Form1::Form_Load() {
    SelectedShape = -1;
    ScopedMessageSink errors(MessageBoxSink());
    BuildShape(Shapes[0], kStartSquare, kLightRed);
    BuildShape(Shapes[1], kStartTriangle, kLightBlue);
    toolkit_.ShowMainWindow();
    DrawObjects();
}

void Form1::Option1_Click(std::int16_t Index) {
    EntryCount = 0;
    // Finish each shape the new mode does not edit; leave the picture as it is.
    if (Index != CreateFirstShape) {
        CenterShape(Shapes[0]);
        UpdateBounds(Shapes[0]);
    }
    if (Index != CreateSecondShape) {
        CenterShape(Shapes[1]);
        UpdateBounds(Shapes[1]);
    }
}

bool Form1::IsMode(EditModeIndex mode) const { return toolkit_.IsModeButtonSelected(mode); }

MessageSink Form1::MessageBoxSink() {
    return [this](std::string_view text) { toolkit_.ShowMessageBox(text); };
}
