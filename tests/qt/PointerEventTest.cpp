// SPDX-License-Identifier: MIT
#include <QCoreApplication>

#include "qt/PointerBits.h"
#include "tests/qt/WindowFixture.h"

using namespace shapes;

namespace {

// Position of the triangle, Shapes[1], at start-up: its vertex mean.
PointF TrianglePosition(const Form1& form) { return form.Shapes[1].Position; }

// Each button gets its own power of two, so held buttons combine by OR: left 1, right 2 and middle
// 4 give 7. Back and Forward share the bit 8, which is why Forward with Right makes 8 + 2 = 10.
TEST(PointerBits, ButtonsMapToTheHandlerBits) {
    EXPECT_EQ(ButtonBits(Qt::NoButton), 0);
    EXPECT_EQ(ButtonBits(Qt::LeftButton), 1);
    EXPECT_EQ(ButtonBits(Qt::RightButton), 2);
    EXPECT_EQ(ButtonBits(Qt::MiddleButton), 4);
    EXPECT_EQ(ButtonBits(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton), 7);
    EXPECT_EQ(ButtonBits(Qt::BackButton), 8);
    EXPECT_EQ(ButtonBits(Qt::ForwardButton | Qt::RightButton), 10);
}

// Shift is 1, Ctrl 2 and Alt 4, joined by OR. Meta and Keypad have no bit and must leave the
// result at 0 rather than spill into the others.
TEST(PointerBits, ModifiersMapToTheHandlerBits) {
    EXPECT_EQ(ShiftBits(Qt::NoModifier), 0);
    EXPECT_EQ(ShiftBits(Qt::ShiftModifier), 1);
    EXPECT_EQ(ShiftBits(Qt::ControlModifier), 2);
    EXPECT_EQ(ShiftBits(Qt::AltModifier), 4);
    EXPECT_EQ(ShiftBits(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(ShiftBits(Qt::MetaModifier | Qt::KeypadModifier), 0);
}

// `picked` is the index into the form's Shapes that a press at `at` must select, or -1 when the
// point lies on no shape.
struct PickCase {
    const char* name;
    QPointF at;
    int picked;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of a dump of its bytes.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

// WindowTest is already a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class PressPicks : public WindowTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PressPicks, TheShapeUnderThePointer) {
    driver.Press(GetParam().at);
    EXPECT_EQ(Form().SelectedShape, GetParam().picked);
    // The form keeps the pointer in float while Qt reports double. The rows use eighths of a pixel
    // at the finest, which float holds exactly, so a fraction lost on the way shows here.
    ExpectSameFloat(Form().LastPointer.x, static_cast<float>(GetParam().at.x()));
    ExpectSameFloat(Form().LastPointer.y, static_cast<float>(GetParam().at.y()));
    driver.Release(GetParam().at);
    // A release returns the selection to -1, also when the press had picked nothing.
    EXPECT_EQ(Form().SelectedShape, -1);
    ExpectBrushesCleanedUp();
}

// At (60, 20) the shapes overlap and the higher index wins. The square spans 10 to 100 on both
// axes, so (150.5, 20.5) can only meet the triangle.
INSTANTIATE_TEST_SUITE_P(StartupScene, PressPicks,
                         ::testing::Values(PickCase{"SquareOnly", {20.25, 90.75}, 0},
                                           PickCase{"TriangleOnly", {150.5, 20.5}, 1},
                                           PickCase{"BothPicksTheSecond", {60, 20}, 1},
                                           PickCase{"Neither", {200.125, 200.875}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ModifierCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    int operation;
};
void PrintTo(const ModifierCase& c, std::ostream* os) { *os << c.name; }

class PressModifiers : public WindowTest, public ::testing::WithParamInterface<ModifierCase> {};

// The operation is read while the button is still down, since it is the press that chooses it.
TEST_P(PressModifiers, FixTheDragOperation) {
    driver.Press({150, 20}, Qt::LeftButton, GetParam().modifiers);
    EXPECT_EQ(Form().DragOperation, GetParam().operation);
}

// Only Shift alone scales and only Ctrl alone rotates. Two modifiers together, or Alt in any mix,
// fall back to Translate.
INSTANTIATE_TEST_SUITE_P(
    Keys, PressModifiers,
    ::testing::Values(ModifierCase{"None", Qt::NoModifier, Translate},
                      ModifierCase{"Shift", Qt::ShiftModifier, Scale},
                      ModifierCase{"Ctrl", Qt::ControlModifier, Rotate},
                      ModifierCase{"ShiftCtrl", Qt::ShiftModifier | Qt::ControlModifier, Translate},
                      ModifierCase{"Alt", Qt::AltModifier, Translate},
                      ModifierCase{"ShiftAlt", Qt::ShiftModifier | Qt::AltModifier, Translate},
                      ModifierCase{"CtrlAlt", Qt::ControlModifier | Qt::AltModifier, Translate}),
    [](const auto& info) { return std::string(info.param.name); });

struct ButtonCase {
    const char* name;
    Qt::MouseButton button;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class DragButton : public WindowTest, public ::testing::WithParamInterface<ButtonCase> {};

// A plain drag moves the triangle by the pointer's displacement, whatever button.
TEST_P(DragButton, MovesTheShapeByThePointersDisplacement) {
    const PointF before = TrianglePosition(Form());
    driver.Drag({150, 20}, {{150, 60}, {160, 170}}, GetParam().button);
    const PointF after = TrianglePosition(Form());
    // The steps are added in the order the form sees them, (0, 40) and then (10, 110), not as one
    // (10, 150), so that the float rounding agrees as well.
    const PointF expected = AddPoints(AddPoints(before, {0, 40}), {10, 110});
    ExpectSameFloat(after.x, expected.x);
    ExpectSameFloat(after.y, expected.y);
    EXPECT_EQ(Form().SelectedShape, -1);
    EXPECT_EQ(Title(), Apart);
    // The grabbed point travels with the pointer, so the triangle's colour is now under (160,
    // 170), and the place it was grabbed at shows the background again.
    EXPECT_EQ(Pixel(160, 170), LightBlue);
    EXPECT_EQ(Pixel(150, 20), Background);
    ExpectBrushesCleanedUp();
}

INSTANTIATE_TEST_SUITE_P(Buttons, DragButton,
                         ::testing::Values(ButtonCase{"Left", Qt::LeftButton},
                                           ButtonCase{"Right", Qt::RightButton},
                                           ButtonCase{"Middle", Qt::MiddleButton},
                                           ButtonCase{"Back", Qt::BackButton}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ShiftDragStretchesAlongTheAxes) {
    // The square's Position is (55, 55); its vertices are (+-45, +-45).
    driver.Drag({75, 65}, {{95, 85}}, Qt::LeftButton, Qt::ShiftModifier);
    const Shape& square = Form().Shapes[0];
    // The pointer's offset from Position goes from (20, 10) to (40, 30), giving factors of 2 and
    // 3. Unequal factors reveal swapped axes. Vertices are relative to Position, which therefore
    // stays put.
    ExpectSameFloat(square.Vertices[1].x, 90.0f);    // 45 x 40/20
    ExpectSameFloat(square.Vertices[1].y, -135.0f);  // -45 x 30/10
    ExpectSameFloat(square.Position.x, 55.0f);
}

TEST_F(WindowTest, CtrlDragTurnsAboutThePosition) {
    // From straight right of (55, 55) to straight below it: a quarter turn clockwise.
    driver.Drag({75, 55}, {{55, 75}}, Qt::LeftButton, Qt::ControlModifier);
    const Shape& square = Form().Shapes[0];
    // With y growing downwards, a clockwise quarter turn takes (x, y) to (-y, x).
    ExpectSameFloat(square.Vertices[0].x, 45.0f);  // (-45, -45) -> (45, -45)
    ExpectSameFloat(square.Vertices[0].y, -45.0f);
    ExpectSameFloat(square.Vertices[1].x, 45.0f);  // (45, -45) -> (45, 45)
    ExpectSameFloat(square.Vertices[1].y, 45.0f);
}

TEST_F(WindowTest, ModifiersChangedDuringADragChangeNothing) {
    // A copy, not a reference: scaling or turning would rewrite the vertices, while a translation
    // changes Position alone.
    const std::vector<PointF> vertices = Form().Shapes[1].Vertices;
    const PointF before = TrianglePosition(Form());
    driver.Press({150, 20});
    driver.Move({150, 30}, Qt::ShiftModifier);
    driver.Move({150, 40}, Qt::ControlModifier);
    driver.Release({150, 40});
    EXPECT_EQ(Form().DragOperation, Translate);
    EXPECT_EQ(Form().Shapes[1].Vertices, vertices);
    EXPECT_EQ(TrianglePosition(Form()), AddPoints(AddPoints(before, {0, 10}), {0, 10}));
}

TEST_F(WindowTest, MovesWithoutAButtonOnlyTrackThePointer) {
    // copy() gives the snapshot its own pixels, so later painting cannot alter what the final
    // comparison uses.
    const QImage before = Image().copy();
    const PointF position = TrianglePosition(Form());
    // This point lies inside the square, so hovering over a shape without a press must not drag it
    // either.
    driver.Move({33.25, 44.75});
    ExpectSameFloat(Form().CurrentPointer.x, 33.25f);
    ExpectSameFloat(Form().CurrentPointer.y, 44.75f);
    EXPECT_EQ(TrianglePosition(Form()), position);
    EXPECT_EQ(Image(), before);
}

TEST_F(WindowTest, ADragLeavingTheSurfaceKeepsGoing) {
    const PointF before = TrianglePosition(Form());
    driver.Drag({150, 20}, {{-20, -5}});
    const PointF after = TrianglePosition(Form());
    // Clamping the pointer to the surface's edge at 0 would give (-150, -20) instead of (-170,
    // -25).
    ExpectSameFloat(after.x, AddPoints(before, {-170, -25}).x);
    ExpectSameFloat(after.y, AddPoints(before, {-170, -25}).y);
}

TEST_F(WindowTest, AQuickSecondPressIsAPressToo) {
    driver.ClickMode(0);
    driver.SetEventGap(1);
    // The short gap puts the second press within Qt's double-click interval, so it comes as a
    // double-click event, which has a handler of its own in Qt.
    driver.Click({20, 20});
    driver.Click({21, 20});  // arrives as a double click
    ExpectSameFloat(Form().LastPointer.x, 21.0f);
    driver.Click({40, 20});
    EXPECT_EQ(Form().Shapes[0].VertexCount, 2);
}

// These attributes belong to the whole application, so no window is needed to read them. With
// either set, Qt may merge queued moves into one.
TEST(PointerCompression, IsOffForMouseAndTabletMoves) {
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents));
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_CompressTabletEvents));
}

// Every move event is a drag step of its own: merging two moves would show here.
TEST_F(WindowTest, EveryMoveIsAStepOfItsOwn) {
    // A Shift drag: the first move doubles the square; the second lies within the dead
    // zone (2 pixels right of Position) and is refused. Had the two been merged into
    // the last one, the square would be unchanged.
    driver.Press({75, 75}, Qt::LeftButton, Qt::ShiftModifier);
    // The offset from Position grows from (20, 20) to (40, 40), so 45 becomes 90.
    driver.Move({95, 95}, Qt::ShiftModifier);
    driver.Move({57, 95}, Qt::ShiftModifier);
    driver.Release({57, 95});
    ExpectSameFloat(Form().Shapes[0].Vertices[2].x, 90.0f);
    ExpectSameFloat(Form().Shapes[0].Vertices[2].y, 90.0f);
    // The refused step still records the pointer; only the shape is left alone.
    ExpectSameFloat(Form().CurrentPointer.x, 57.0f);
}

TEST_F(WindowTest, ManySmallMovesAddUpStepByStep) {
    // Forty moves of 0.01 pixel near x = 0, where pointer coordinates are much finer
    // than the square's Position near 35: each step rounds on its own, and one move
    // over the whole way would leave different float bits.
    driver.Press({20, 20});
    float x = 0.05f;
    driver.Move({x, 20});
    // The square starts at (55, 55) and this first move takes it about 19.95 to the left, to near
    // 35.05.
    PointF expected = AddPoints({55, 55}, SubtractPoints({x, 20}, {20, 20}));
    const PointF afterFirstMove = expected;
    const float firstX = x;
    for (int i = 0; i < 40; ++i) {
        const float next = x + 0.01f;
        driver.Move({next, 20});
        // This repeats the form's arithmetic, rounding once in the subtraction and once in the
        // addition. Near 35 neighbouring floats are about 0.000004 apart, so forty roundings can
        // add up to a visible difference.
        expected = AddPoints(expected, SubtractPoints({next, 20}, {x, 20}));
        x = next;
    }
    // Releasing where the last move ended adds no further displacement.
    driver.Release({x, 20});
    const PointF merged = AddPoints(afterFirstMove, SubtractPoints({x, 20}, {firstX, 20}));
    // If both sums came out equal, the check below would pass even with the moves merged, so the
    // test stops here instead of proving nothing.
    ASSERT_NE(expected.x, merged.x) << "the row must tell the two apart";
    ExpectSameFloat(Form().Shapes[0].Position.x, expected.x);
}

}  // namespace
