// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/editor/EditorFixture.h"

using namespace shapes;

namespace {

// Checks the editor's form through a recording toolkit, from construction through loading to a
// change of mode. The startup tests build their own toolkit and form, so they can look at the
// state before and after Form_Load. The mode tests take both from the EditorTest fixture, alter
// the shapes, click a mode and compare the result with copies taken just before the click.
TEST(Startup, EveryFieldIsZeroBeforeLoad) {
    RecordingToolkit toolkit;
    Form1 form{toolkit};
    for (const Shape& shape : form.Shapes) {
        EXPECT_TRUE(shape.Vertices.empty());
        EXPECT_EQ(shape.VertexCount, 0);
        EXPECT_EQ(shape.Position, PointF{});
        EXPECT_EQ(shape.FillColor, 0);
    }
    EXPECT_EQ(form.SelectedShape, 0);
    EXPECT_EQ(form.EntryCount, 0);
    EXPECT_TRUE(toolkit.events.empty());
}

TEST(Startup, LoadBuildsTheSquareAndTheTriangleThenShowsAndDraws) {
    RecordingToolkit toolkit;
    Form1 form{toolkit};
    form.Form_Load();

    const Shape& square = form.Shapes[0];
    EXPECT_EQ(square.VertexCount, 4);
    EXPECT_EQ(square.Position, (PointF{55, 55}));
    EXPECT_EQ(square.BoundsMin, (PointF{10, 10}));
    EXPECT_EQ(square.BoundsMax, (PointF{100, 100}));
    EXPECT_EQ(square.FillColor, 0x00CFCFFF);

    const Shape& triangle = form.Shapes[1];
    EXPECT_EQ(triangle.VertexCount, 3);
    // The three vertices sum to (280, 70), so their mean is (93.33, 23.33). Thirds have no exact
    // float value, hence the tolerances here, while the square's centre of 55 is compared exactly.
    EXPECT_NEAR(triangle.Position.x, 280.0 / 3, 1e-4);
    EXPECT_NEAR(triangle.Position.y, 70.0 / 3, 1e-4);
    EXPECT_NEAR(triangle.BoundsMin.x, 30, 1e-4);
    EXPECT_NEAR(triangle.BoundsMin.y, 10, 1e-4);
    EXPECT_NEAR(triangle.BoundsMax.x, 200, 1e-4);
    EXPECT_NEAR(triangle.BoundsMax.y, 50, 1e-4);
    EXPECT_EQ(triangle.FillColor, 0x00FFCFCF);

    EXPECT_EQ(form.EntryCount, 0);
    EXPECT_EQ(form.SelectedShape, -1);
    EXPECT_EQ(form.DragOperation, Translate);
    // Shown before the first repaint, which then sets the verdict and refreshes.
    EXPECT_EQ(toolkit.events, (std::vector<std::string>{"show", "title:（交差）", "refresh"}));
    // A repaint must leave no brush alive once it returns.
    EXPECT_EQ(LiveBrushCount(), 0);
}

struct ModeClickCase {
    const char* name;
    std::int16_t index;
    bool finishesFirst;
    bool finishesSecond;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const ModeClickCase& c, std::ostream* os) { *os << c.name; }

// EditorTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would add a second Test base.
class ModeClick : public EditorTest, public ::testing::WithParamInterface<ModeClickCase> {};

// A shape whose vertices no longer average (0, 0) shows whether a click re-centred it.
TEST_P(ModeClick, FinishesTheShapesTheNewModeDoesNotEditAndDoesNotRepaint) {
    const ModeClickCase& c = GetParam();
    for (Shape& shape : form.Shapes) {
        for (PointF& v : shape.Vertices) v.x += 12;
    }
    // Copied after the shift, so the old vertices include the 12 while the old Position and bounds
    // do not.
    const std::array<Shape, 2> before = form.Shapes;
    // Nonzero, so that the reset to 0 is visible.
    form.EntryCount = 3;

    ClickMode(c.index);

    EXPECT_EQ(form.EntryCount, 0);
    const bool finishes[2] = {c.finishesFirst, c.finishesSecond};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Shape& shape = form.Shapes[static_cast<std::size_t>(k)];
        const Shape& old = before[static_cast<std::size_t>(k)];
        if (finishes[k]) {
            EXPECT_NEAR(shape.Position.x, old.Position.x + 12, 1e-3);
            // The expected vertices come from CenterShape on a copy, so both sides round alike and
            // can be compared exactly.
            EXPECT_EQ(shape.Vertices, [&] {
                Shape centred = old;
                CenterShape(centred);
                return centred.Vertices;
            }());
            EXPECT_NEAR(shape.BoundsMin.x, old.BoundsMin.x + 12, 1e-3);
        } else {
            EXPECT_EQ(shape.Position, old.Position);
            EXPECT_EQ(shape.Vertices, old.Vertices);
            EXPECT_EQ(shape.BoundsMin, old.BoundsMin);
        }
    }
    EXPECT_TRUE(toolkit.events.empty());
    EXPECT_TRUE(toolkit.context.calls.empty());
}

// Creation mode 0 or 1 leaves the shape of that index alone and finishes the other; mode 2
// finishes both.
INSTANTIATE_TEST_SUITE_P(
    Editor, ModeClick,
    ::testing::Values(ModeClickCase{"CreateFirstShapeFinishesTheSecond", 0, false, true},
                      ModeClickCase{"CreateSecondShapeFinishesTheFirst", 1, true, false},
                      ModeClickCase{"MoveRotateScaleFinishesBoth", 2, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, RefinishingACentredShapeMovesNoVertexOnTheSurface) {
    // Read before the click, since centring may shift value between Position and Vertices; only
    // their combined place must hold, within rounding.
    const PointF before[] = {Vertex(1, 0), Vertex(1, 1), Vertex(1, 2)};
    ClickMode(MoveRotateScale);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Vertex(1, i).x, before[i].x, 1e-4);
        EXPECT_NEAR(Vertex(1, i).y, before[i].y, 1e-4);
    }
}

}  // namespace
