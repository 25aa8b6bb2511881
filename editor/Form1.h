// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "geometry/Geometry.h"
#include "toolkit/Toolkit.h"

// The edit mode is the index of the selected mode button; no variable holds it.
enum EditModeIndex : std::int16_t {
    CreateFirstShape = 0,   // presses enter vertices of Shapes[0]
    CreateSecondShape = 1,  // presses enter vertices of Shapes[1]
    MoveRotateScale = 2,    // drags move, stretch or turn the shape under the press
};

// The drag fixed at the press, from the modifier keys held then.
enum DragOperationKind : std::int32_t {
    Translate = 0,  // no modifier (or any combination but Shift alone or Ctrl alone)
    Scale = 1,      // Shift: stretch along the axes about Position
    Rotate = 2,     // Ctrl: turn and scale uniformly about Position
};

// Bits of the `Shift` argument of the pointer handlers.
inline constexpr std::int16_t ShiftMask = 1;
inline constexpr std::int16_t CtrlMask = 2;
inline constexpr std::int16_t AltMask = 4;

// Bits of the `Button` argument of the pointer handlers.
inline constexpr std::int16_t LeftButton = 1;
inline constexpr std::int16_t RightButton = 2;
inline constexpr std::int16_t MiddleButton = 4;

// The main window: the editor state and the handlers the toolkit calls, one at a
// time, on the window's thread. It reaches the window only through `toolkit`, which
// must outlive it. Every field is zero until Form_Load runs.
class Form1 {
public:
    explicit Form1(Toolkit& toolkit) : toolkit_(toolkit) {}

    std::array<shapes::Shape, 2> Shapes{};  // the first and the second shape
    std::int32_t EntryCount = 0;            // vertices accepted for the shape under construction
    std::int32_t SelectedShape = 0;         // shape being dragged: 0, 1, or -1 for none
    std::int32_t DragOperation = 0;         // a DragOperationKind, fixed at the press
    shapes::PointF LastPointer;             // the press point, then the last applied step
    shapes::PointF CurrentPointer;          // the latest move event

    // Repaints the whole surface from the editor state, refreshing both bounding
    // boxes first, and sets the window title to the intersection verdict.
    void DrawObjects();

    // Builds the start-up square and triangle, shows the window and draws the scene.
    void Form_Load();

    // A mode button was clicked: finishes (re-centres and re-bounds) each shape the new
    // mode does not edit and restarts vertex entry. Does not repaint.
    void Option1_Click(std::int16_t Index);

    // Pointer events on the drawing surface. `Button` and `Shift` are the bit sets
    // above; x and y are surface pixels.
    void Picture1_MouseDown(std::int16_t Button, std::int16_t Shift, float x, float y);
    void Picture1_MouseMove(std::int16_t Button, std::int16_t Shift, float x, float y);
    void Picture1_MouseUp(std::int16_t Button, std::int16_t Shift, float x, float y);

private:
    bool IsMode(EditModeIndex mode) const;
    shapes::MessageSink MessageBoxSink();
    void PaintBackground();
    void PaintShapePass(int pass);
    void PaintVertexMarkers();

    Toolkit& toolkit_;
    // Point lists of the two shapes, kept between repaints so that a repaint allocates
    // only when a shape has grown.
    std::array<std::vector<GdiPoint>, 2> pointLists_;
};
