// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "tests/editor/EditorFixture.h"

using namespace shapes;

namespace {

constexpr std::int16_t kNone = 0;

// Start-up scene: the square spans (10, 10)-(100, 100) around (55, 55); the triangle
// (50, 50), (200, 10), (30, 10) overlaps its top.
constexpr PointF kInSquareOnly{20, 90};
// At y = 20 the triangle spans x from 35 to 162.5, so x = 60 lies in it as well as in the square.
constexpr PointF kInBoth{60, 20};
constexpr PointF kInNeither{250, 200};

// Feeds points straight to the form's three pointer handlers. The defaults describe a plain
// left-button drag, so a test names only what it varies.
class Pointer : public EditorTest {
protected:
    void Press(PointF p, std::int16_t shift = kNone, std::int16_t button = LeftButton) {
        form.Picture1_MouseDown(button, shift, p.x, p.y);
    }
    void Move(PointF p, std::int16_t button = LeftButton, std::int16_t shift = kNone) {
        form.Picture1_MouseMove(button, shift, p.x, p.y);
    }
    void Release(PointF p, std::int16_t button = LeftButton) {
        form.Picture1_MouseUp(button, kNone, p.x, p.y);
    }
    // A whole drag: press at `from`, one move per point of `path`, release at the end.
    void Drag(PointF from, std::initializer_list<PointF> path, std::int16_t shift = kNone,
              std::int16_t button = LeftButton) {
        // The modifiers go to the press alone, which fixes the operation for the whole drag; the
        // moves pass none.
        Press(from, shift, button);
        for (const PointF& p : path) Move(p, button);
        // An initializer_list has no back(), so the last point is read through end(); an empty
        // path releases where it was pressed.
        Release(path.size() ? *(path.end() - 1) : from, button);
    }
    PointF Offset(int k, float dx, float dy) const {
        // Position is read at the call, so after a translation the same offset gives a different
        // point. Scaling and rotating keep Position, so offsets stay comparable during those
        // drags.
        const PointF& p = form.Shapes[static_cast<std::size_t>(k)].Position;
        return {p.x + dx, p.y + dy};
    }
};

// A press records the pointer and repaints once even where it hits nothing, and the outline
// belongs to the shape: the corner (10, 10) picks the square.
TEST_F(Pointer, PressPicksTheShapeUnderThePointerSecondWinsWhereBothContainIt) {
    const struct {
        const char* name;
        PointF point;
        std::int32_t picked;
    } cases[] = {
        {"SquareOnly", kInSquareOnly, 0},
        {"Both", kInBoth, 1},
        {"Neither", kInNeither, -1},
        {"OnTheSquaresCorner", {10, 10}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit.Clear();
        Press(c.point);
        EXPECT_EQ(form.SelectedShape, c.picked);
        EXPECT_EQ(form.LastPointer, c.point);
        EXPECT_EQ(toolkit.Count("refresh"), 1);
        Release(c.point);
        EXPECT_EQ(form.SelectedShape, -1);
    }
}

TEST_F(Pointer, AShapeOfTwoVerticesCannotBePicked) {
    // The press below is at the middle of this segment, on the shape itself, so the miss comes
    // from the vertex count and not from the distance.
    SetShape(1, {{150, 150}, {200, 200}});
    Press({175, 175});
    EXPECT_EQ(form.SelectedShape, -1);
}

// CurrentPointer follows the moves, while LastPointer is the reference from which a drag step is
// measured and stays at the press as long as no step is applied.
TEST_F(Pointer, AfterAMissMovesChangeOnlyTheCurrentPointer) {
    const std::array<Shape, 2> before = form.Shapes;
    Press(kInNeither);
    toolkit.Clear();
    Move({kInNeither.x - 30, kInNeither.y - 40});
    EXPECT_EQ(form.CurrentPointer, (PointF{220, 160}));
    EXPECT_EQ(form.LastPointer, kInNeither);
    EXPECT_EQ(form.Shapes[0].Position, before[0].Position);
    EXPECT_TRUE(toolkit.events.empty());
}

TEST_F(Pointer, ModifiersAtThePressFixTheDrag) {
    // Indexed by the modifier bits. Shift alone (1) scales and Ctrl alone (2) rotates; both
    // together, or anything with the third bit, falls back to Translate.
    const std::int32_t expected[8] = {Translate, Scale,     Rotate,    Translate,
                                      Translate, Translate, Translate, Translate};
    for (std::int16_t shift = 0; shift < 8; ++shift) {
        SCOPED_TRACE(shift);
        Press(kInSquareOnly, shift);
        EXPECT_EQ(form.DragOperation, expected[shift]);
        Release(kInSquareOnly);
    }
    Press(kInNeither, ShiftMask);  // chosen even when nothing is picked
    EXPECT_EQ(form.DragOperation, Scale);
}

TEST_F(Pointer, ModifiersDuringADragChangeNothing) {
    const PointF start = form.Shapes[0].Position;
    Press(kInSquareOnly);
    // Scale and Rotate leave Position alone, so if either mask were heeded here its step would be
    // missing from the final displacement of (6, 8).
    Move({kInSquareOnly.x + 3, kInSquareOnly.y + 4}, LeftButton, ShiftMask);
    Move({kInSquareOnly.x + 6, kInSquareOnly.y + 8}, LeftButton, CtrlMask);
    EXPECT_EQ(form.Shapes[0].Position, (PointF{start.x + 6, start.y + 8}));
}

TEST_F(Pointer, EveryButtonDragsLikeTheLeftOne) {
    auto dragWith = [this](std::int16_t button) {
        // Starting from the same scene makes the runs repeat the same float steps, so their
        // results can be compared exactly. The returned array is a copy that the next restart does
        // not touch.
        RestartScene();
        Drag(kInSquareOnly, {{30, 95}, {40, 120}}, CtrlMask, button);
        return form.Shapes;
    };
    const std::array<Shape, 2> left = dragWith(LeftButton);
    for (std::int16_t button :
         {RightButton, MiddleButton, std::int16_t(LeftButton | RightButton)}) {
        SCOPED_TRACE(button);
        const std::array<Shape, 2> other = dragWith(button);
        EXPECT_EQ(other[0].Vertices, left[0].Vertices);
        EXPECT_EQ(other[0].Position, left[0].Position);
    }
    EXPECT_NE(left[0].Vertices[0], (PointF{-45, -45}));  // the drag did turn the square
}

TEST_F(Pointer, MovesWithoutAButtonOrOutsideMoveModeRepaintNothing) {
    const std::array<Shape, 2> before = form.Shapes;
    Press(kInSquareOnly);
    // The press has already repainted; clearing its events leaves the list to the moves alone.
    toolkit.Clear();
    Move({40, 40}, kNone);
    // The shape is still held from the press, with the button down, so the mode alone keeps these
    // moves from dragging it.
    for (std::int16_t mode : {CreateFirstShape, CreateSecondShape}) {
        toolkit.selectedMode = mode;
        Move({45, 45});
    }
    EXPECT_EQ(form.CurrentPointer, (PointF{45, 45}));
    EXPECT_EQ(form.LastPointer, kInSquareOnly);
    EXPECT_EQ(form.Shapes[0].Position, before[0].Position);
    EXPECT_TRUE(toolkit.events.empty());
}

// The second expectation counts from the press, not from the first move: (20, 90) to (-5, 60) is
// (-25, -30). Quarters are exact in float, so the sums can be compared with ==.
TEST_F(Pointer, TranslateMovesByExactlyThePointerDisplacement) {
    const PointF start = form.Shapes[0].Position;
    const std::vector<PointF> vertices = form.Shapes[0].Vertices;
    Press(kInSquareOnly);
    Move({20.25f, 90.5f});  // a quarter pixel: no dead zone
    EXPECT_EQ(form.Shapes[0].Position, (PointF{start.x + 0.25f, start.y + 0.5f}));
    Move({-5, 60});
    EXPECT_EQ(form.Shapes[0].Position, (PointF{start.x - 25, start.y - 30}));
    EXPECT_EQ(form.Shapes[0].Vertices, vertices);
    // One repaint for the press and one for each of the two moves.
    EXPECT_EQ(toolkit.Count("refresh"), 3);
}

// The y offset of 20 is well outside the zone, so x alone decides. A zone measured as a distance
// would let the first case through, since its press is more than 20 away from Position.
TEST_F(Pointer, ScaleDeadZoneNeedsFivePixelsOnEveryAxis) {
    const struct {
        const char* name;
        float pressDx;  // press offset from Position, x; y offset is 20
        bool applies;
    } cases[] = {
        {"JustInside", 4.99f, false},
        {"ExactlyFive", 5.0f, true},
        {"Outside", 20.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartScene();
        const std::vector<PointF> before = form.Shapes[0].Vertices;
        const PointF press = Offset(0, c.pressDx, 20);
        Press(press, ShiftMask);
        toolkit.Clear();
        // Both targets lie outside the zone, at 9.98 and 30 in the first case, so a refusal can
        // only stem from the press point. That point remains the reference, which is why the
        // second move is refused too.
        Move(Offset(0, 2 * c.pressDx, 40));
        Move(Offset(0, 30, 30));
        EXPECT_EQ(form.Shapes[0].Vertices != before, c.applies);
        if (!c.applies) {
            // The press point stays the reference until the release.
            EXPECT_EQ(form.LastPointer, press);
            EXPECT_TRUE(toolkit.events.empty());
        }
        Release(press);
    }
}

// A step scales each axis by the new offset over the last one. The first gives -20 / 20 = -1 in x
// and 1 in y, taking (-45, -45) to (45, -45).
TEST_F(Pointer, ScaleAcrossThePositionMirrors) {
    Press(Offset(0, 20, 20), ShiftMask);
    Move(Offset(0, -20, 20));  // across the vertical line through Position
    EXPECT_EQ(form.Shapes[0].Vertices[0], (PointF{45, -45}));
    EXPECT_EQ(form.Shapes[0].Vertices[1], (PointF{-45, -45}));
    // Measured from the previous move, not from the press: x keeps its factor 1 and y gets -40 /
    // 20 = -2, so -45 becomes 90.
    Move(Offset(0, -20, -40));  // across the horizontal line, twice as far
    EXPECT_EQ(form.Shapes[0].Vertices[0], (PointF{45, 90}));
}

TEST_F(Pointer, ScaleStepsMultiplyToTheOverallRatio) {
    Press(Offset(0, 10, 10), ShiftMask);
    // The factors cancel in a chain: 13 / 10 * 17.5 / 13 * 22 / 17.5 * 31 / 22 = 31 / 10. This
    // holds because each applied step makes its own point the next reference.
    for (float t : {13.0f, 17.5f, 22.0f, 31.0f}) Move(Offset(0, t, 2 * t));
    // x grew by 31 / 10, y by 62 / 10, up to float rounding.
    EXPECT_NEAR(form.Shapes[0].Vertices[2].x, 45 * 3.1, 1e-3);
    EXPECT_NEAR(form.Shapes[0].Vertices[2].y, 45 * 6.2, 1e-3);
}

// Ctrl scales by the ratio of the distances, here 40 / 20 = 2, along with the turn. Both points
// lie in the same direction, so the turn is zero and the doubled corners come out exact.
TEST_F(Pointer, RotateAwayToTwiceTheDistanceDoublesWithoutTurning) {
    Press(Offset(0, 20, 0), CtrlMask);
    Move(Offset(0, 40, 0));
    EXPECT_EQ(form.Shapes[0].Vertices,
              (std::vector<PointF>{{-90, -90}, {90, -90}, {90, 90}, {-90, 90}}));
}

TEST_F(Pointer, RotateTurnsTheWayThePointerTurnsAboutPosition) {
    // A quarter turn clockwise on the screen (y down), in small steps along an arc.
    Press(Offset(0, 30, 0), CtrlMask);
    // The points stay 30 from Position, so each step turns by 10 degrees without a change of size.
    // A growing sine moves the pointer down the screen, which makes the turn clockwise.
    for (int degrees = 10; degrees <= 90; degrees += 10) {
        const double t = degrees * 3.1415926535 / 180;
        Move(Offset(0, static_cast<float>(30 * std::cos(t)), static_cast<float>(30 * std::sin(t))));
    }
    // (x, y) becomes (-y, x): the top-left corner goes to the top right.
    EXPECT_NEAR(form.Shapes[0].Vertices[0].x, 45, 1e-3);
    EXPECT_NEAR(form.Shapes[0].Vertices[0].y, -45, 1e-3);
    // The first corner alone would also fit a mirroring in x. This one settles it: (45, -45) turns
    // to (45, 45), whereas mirroring would send it to (-45, -45).
    EXPECT_NEAR(form.Shapes[0].Vertices[1].x, 45, 1e-3);
    EXPECT_NEAR(form.Shapes[0].Vertices[1].y, 45, 1e-3);
}

// Here the distance counts and not each axis: a press at (20, 0) rotates in the tests above
// although its y offset is zero, while (3, 3) is too close. The first target is 40 away, so the
// press point is what refuses it.
TEST_F(Pointer, RotateDeadZoneIsFivePixelsFromPosition) {
    const std::vector<PointF> before = form.Shapes[0].Vertices;
    const PointF press = Offset(0, 3, 3);  // 4.24 from Position
    Press(press, CtrlMask);
    Move(Offset(0, 0, 40));
    EXPECT_EQ(form.Shapes[0].Vertices, before);
    EXPECT_EQ(form.LastPointer, press);
    Move(Offset(0, 0, 4.99f));  // the current point inside the zone is refused as well
    EXPECT_EQ(form.Shapes[0].Vertices, before);
}

// These targets are finite floats, but squaring 3e29 gives 9e58, past the float maximum of about
// 3.4e38. Refusal has to cover such values without leaving a half-applied step in the shape.
TEST_F(Pointer, StepsThatWouldLeaveTheEditableRangeAreRefused) {
    const struct {
        const char* name;
        std::int16_t shift;
        PointF to;
    } cases[] = {
        {"TranslateFar", kNone, {1e30f, 0}},
        {"ScaleHuge", ShiftMask, {1e30f, 1e30f}},
        {"RotateHuge", CtrlMask, {-1e29f, 3e29f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartScene();
        // At (10, 10) the press is outside both dead zones, so the range alone can refuse the
        // step.
        Press(Offset(0, 10, 10), c.shift);
        // Copied after the press and before the move, so a difference can only come from the
        // refused step.
        const std::array<Shape, 2> before = form.Shapes;
        const PointF last = form.LastPointer;
        toolkit.Clear();
        Move(c.to);
        EXPECT_EQ(form.Shapes[0].Vertices, before[0].Vertices);
        EXPECT_EQ(form.Shapes[0].Position, before[0].Position);
        EXPECT_EQ(form.LastPointer, last);
        EXPECT_TRUE(toolkit.events.empty());
        // The drag goes on from the last applied step.
        Move(Offset(0, 20, 20));
        EXPECT_EQ(toolkit.Count("refresh"), 1);
        Release(c.to);
    }
}

// The press picked the square in move mode; a release ends the drag only in that mode, so the
// selection stays at 0 here.
TEST_F(Pointer, ReleaseInACreationModeChangesNothing) {
    Press(kInSquareOnly);
    toolkit.selectedMode = CreateFirstShape;
    Release(kInSquareOnly);
    EXPECT_EQ(form.SelectedShape, 0);
}

TEST_F(Pointer, CreationPressesEnterTheShapeAfreshAndKeepItsColour) {
    ClickMode(CreateSecondShape);
    toolkit.Clear();
    for (PointF p : {PointF{150, 150}, PointF{220, 150}, PointF{200, 220}}) Press(p);
    const Shape& shape = form.Shapes[1];
    // During entry Position is the origin, so the stored vertices are the pressed points
    // themselves.
    EXPECT_EQ(shape.Position, PointF{});
    EXPECT_EQ(shape.Vertices, (std::vector<PointF>{{150, 150}, {220, 150}, {200, 220}}));
    EXPECT_EQ(form.EntryCount, 3);
    EXPECT_EQ(shape.FillColor, 0x00FFCFCF);
    EXPECT_EQ(toolkit.Count("refresh"), 3);
    EXPECT_EQ(toolkit.LastTitle(), "（交差していない）");
    EXPECT_EQ(form.SelectedShape, -1);  // creation presses pick nothing

    ClickMode(MoveRotateScale);
    // Going back to move mode centres the shape: (150 + 220 + 200) / 3 = 190. The vertices are
    // offsets from there on.
    EXPECT_EQ(form.Shapes[1].Position.x, static_cast<float>(190.0));
    ClickMode(CreateSecondShape);
    Press({160, 30});  // the next visit starts the shape anew
    EXPECT_EQ(form.Shapes[1].VertexCount, 1);
    // Position was 190 in x after the centring, so the origin shows that it was reset along with
    // the vertices.
    EXPECT_EQ(form.Shapes[1].Position, PointF{});
}

TEST_F(Pointer, ClickingBackOntoTheVertexBeforeShowsTheErrorAndHealsTheDuplicate) {
    ClickMode(CreateFirstShape);
    toolkit.Clear();
    // (30, 20) doubles back and replaces (40, 20); (20, 20) does so again, leaving two
    // equal vertices; the next point then has a zero-length corner.
    for (PointF p : {PointF{20, 20}, PointF{40, 20}, PointF{30, 20}, PointF{20, 20}}) Press(p);
    // Two equal vertices raise no error by themselves; it takes a further point to measure a
    // corner at them.
    EXPECT_EQ(form.Shapes[0].Vertices, (std::vector<PointF>{{20, 20}, {20, 20}}));
    EXPECT_EQ(toolkit.Count("message:エラー"), 0);

    Press({60, 60});
    EXPECT_EQ(toolkit.Count("message:エラー"), 1);
    EXPECT_EQ(toolkit.events.back(), "refresh");  // the press still repaints
    // The new point replaces the second of the equal vertices, so the duplicate is gone and entry
    // goes on from two distinct points.
    EXPECT_EQ(form.Shapes[0].Vertices, (std::vector<PointF>{{20, 20}, {60, 60}}));
    EXPECT_EQ(form.EntryCount, 2);
}

TEST_F(Pointer, APressBeyondTheEditableRangeEntersNoVertex) {
    ClickMode(CreateFirstShape);
    // Copied after the mode click, so the comparison sees the effect of the press alone.
    const Shape before = form.Shapes[0];
    toolkit.Clear();
    Press({1e30f, 5});
    EXPECT_EQ(form.Shapes[0].Vertices, before.Vertices);
    EXPECT_EQ(form.Shapes[0].Position, before.Position);
    // This would have been the first vertex of a new shape. The refusal comes before the old one
    // is discarded, so the square stays whole and the count remains zero, though the press still
    // repaints.
    EXPECT_EQ(form.EntryCount, 0);
    EXPECT_EQ(toolkit.Count("refresh"), 1);
}

}  // namespace
