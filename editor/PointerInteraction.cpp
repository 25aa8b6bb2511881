// SPDX-License-Identifier: MIT
#include <cmath>

#include "editor/EditableRange.h"
#include "editor/Form1.h"

using shapes::AddPoints;
using shapes::AddVertex;
using shapes::CrossProduct;
using shapes::DotProduct;
using shapes::PointF;
using shapes::PointInShape;
using shapes::ScopedMessageSink;
using shapes::Shape;
using shapes::SubtractPoints;
using shapes::UsedVertexCount;

namespace {

// Pointer distance from Position, per axis or in all, below which a Scale or Rotate
// step is refused: near Position the factors would jump wildly.
constexpr float kDeadZone = 5.0f;

float AxisDistance(float a, float b) {
    return static_cast<float>(std::fabs(double{a} - double{b}));
}

float Length(const PointF& v) {
    return static_cast<float>(std::sqrt(double{v.x} * double{v.x} + double{v.y} * double{v.y}));
}

PointF Unit(const PointF& v, float length) {
    return {static_cast<float>(double{v.x} / double{length}),
            static_cast<float>(double{v.y} / double{length})};
}

// Applies `newVertex` to every vertex in use of `shape`, unless the result would leave
// the editable range. Returns whether it applied.
template <class NewVertex>
bool ApplyToVertices(Shape& shape, NewVertex newVertex) {
    if (!StepStaysInRange(shape, shape.Position, newVertex)) {
        return false;
    }
    const std::int32_t n = UsedVertexCount(shape);
    for (std::int32_t i = 0; i < n; ++i) {
        PointF& v = shape.Vertices[static_cast<std::size_t>(i)];
        v = newVertex(v);
    }
    return true;
}

// Moves Position by the pointer's displacement; no dead zone.
bool TranslateStep(Shape& shape, const PointF& last, const PointF& current) {
    const PointF moved = AddPoints(shape.Position, SubtractPoints(current, last));
    if (!StepStaysInRange(shape, moved, [](const PointF& v) { return v; })) {
        return false;
    }
    shape.Position = moved;
    return true;
}

// Stretches the vertices about Position by the per-axis ratio of the pointer's current
// to its previous offset from Position. Factors keep their sign, so crossing the line
// through Position mirrors the shape.
bool ScaleStep(Shape& shape, const PointF& last, const PointF& current) {
    const PointF p = shape.Position;
    if (AxisDistance(last.x, p.x) < kDeadZone || AxisDistance(last.y, p.y) < kDeadZone ||
        AxisDistance(current.x, p.x) < kDeadZone || AxisDistance(current.y, p.y) < kDeadZone) {
        return false;
    }
    const auto fx =
        static_cast<float>((double{current.x} - double{p.x}) / (double{last.x} - double{p.x}));
    const auto fy =
        static_cast<float>((double{current.y} - double{p.y}) / (double{last.y} - double{p.y}));
    return ApplyToVertices(shape, [fx, fy](const PointF& v) {
        return PointF{static_cast<float>(double{v.x} * double{fx}),
                      static_cast<float>(double{v.y} * double{fy})};
    });
}

// Turns the vertices about Position by the signed angle from the pointer's previous to
// its current direction seen from Position, and scales them by the ratio of the two
// distances. A positive cross product turns clockwise on the screen, as the pointer did.
bool RotateStep(Shape& shape, const PointF& last, const PointF& current) {
    const PointF a = SubtractPoints(last, shape.Position);
    const PointF b = SubtractPoints(current, shape.Position);
    const float la = Length(a);
    const float lb = Length(b);
    if (la < kDeadZone || lb < kDeadZone) {
        return false;
    }
    const auto k = static_cast<float>(double{lb} / double{la});
    const PointF ua = Unit(a, la);
    const PointF ub = Unit(b, lb);
    const float s = CrossProduct(ua, ub);  // sine of the turn
    const float c = DotProduct(ua, ub);    // cosine of the turn
    return ApplyToVertices(shape, [k, s, c](const PointF& v) {
        const double x = v.x;
        const double y = v.y;
        return PointF{static_cast<float>((x * c - y * s) * k),
                      static_cast<float>((y * c + x * s) * k)};
    });
}

}  // namespace

void Form1::Picture1_MouseDown(std::int16_t /*Button*/, std::int16_t Shift, float x, float y) {
    LastPointer = {x, y};

    if (IsMode(CreateFirstShape) || IsMode(CreateSecondShape)) {
        Shape& target = IsMode(CreateFirstShape) ? Shapes[0] : Shapes[1];
        // A press beyond the editable range is not offered as a vertex at all.
        if (WithinEditableRange(LastPointer)) {
            if (EntryCount == 0) {
                target.Position = {};
                target.VertexCount = 0;
            }
            ScopedMessageSink errors(MessageBoxSink());
            AddVertex(target, x, y, EntryCount);
        }
    } else {
        // Both tests run, so the second shape, painted on top, wins where they overlap.
        SelectedShape = -1;
        if (PointInShape(LastPointer, Shapes[0])) SelectedShape = 0;
        if (PointInShape(LastPointer, Shapes[1])) SelectedShape = 1;
        DragOperation = Shift == ShiftMask ? Scale : Shift == CtrlMask ? Rotate : Translate;
    }

    DrawObjects();
}

void Form1::Picture1_MouseMove(std::int16_t Button, std::int16_t /*Shift*/, float x, float y) {
    CurrentPointer = {x, y};
    if (!IsMode(MoveRotateScale) || Button == 0 || (SelectedShape != 0 && SelectedShape != 1)) {
        return;
    }

    Shape& shape = Shapes[static_cast<std::size_t>(SelectedShape)];
    bool applied = false;
    switch (DragOperation) {
        case Translate: applied = TranslateStep(shape, LastPointer, CurrentPointer); break;
        case Scale: applied = ScaleStep(shape, LastPointer, CurrentPointer); break;
        case Rotate: applied = RotateStep(shape, LastPointer, CurrentPointer); break;
        default: break;
    }
    // A refused step leaves LastPointer alone, so the next step is measured from the
    // last applied one.
    if (!applied) {
        return;
    }
    LastPointer = CurrentPointer;
    DrawObjects();
}

void Form1::Picture1_MouseUp(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*x*/,
                             float /*y*/) {
    if (IsMode(MoveRotateScale)) {
        SelectedShape = -1;
    }
}
