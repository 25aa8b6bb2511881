// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/editor/EditorFixture.h"

using namespace shapes;

namespace {

using Calls = std::vector<DrawCall>;

// Copies the matching calls in recorded order, so the first result is the one painted first and
// the result outlives a clearing of the toolkit.
std::vector<DrawCall> CallsOf(const Calls& calls, DrawCall::Kind kind) {
    std::vector<DrawCall> result;
    for (const DrawCall& c : calls) {
        if (c.kind == kind) result.push_back(c);
    }
    return result;
}

// The ellipses whose box is `radius` pixels around a point: position markers have
// radius 3, vertex markers radius 2.
std::vector<DrawCall> Markers(const Calls& calls, int radius) {
    std::vector<DrawCall> result;
    for (const DrawCall& c : CallsOf(calls, DrawCall::Ellipse)) {
        // Only the width is compared: a marker of radius 3 around x = 55 runs from 52 to 58, and
        // 58 - 52 = 2 * 3. Fill and height play no part, so callers that care about them check
        // them separately.
        if (c.points[1].x - c.points[0].x == 2 * radius) result.push_back(c);
    }
    return result;
}

// The calls are checked by index, so the order of painting is part of the expectation: a call
// added or moved shifts the indices of those after it.
TEST_F(EditorTest, StartupSceneIsPaintedInLayers) {
    form.DrawObjects();
    const Calls& calls = toolkit.context.calls;

    // Background, both fills, then each outline with its position marker, then the
    // seven vertex markers in black.
    ASSERT_EQ(calls.size(), 1u + 2 + 4 + 7);
    EXPECT_EQ(calls[0].kind, DrawCall::Rectangle);
    EXPECT_EQ(calls[0].points, (std::vector<GdiPoint>{{0, 0}, {265, 241}}));
    EXPECT_EQ(calls[0].fill, 0x00CFCFCF);
    EXPECT_EQ(calls[1].kind, DrawCall::Polygon);
    // Colours are 0x00BBGGRR with red in the low byte, so the first shape is a pale red and the
    // second, 0x00FFCFCF, a pale blue.
    EXPECT_EQ(calls[1].fill, 0x00CFCFFF);
    EXPECT_EQ(calls[1].points, (std::vector<GdiPoint>{{10, 10}, {100, 10}, {100, 100}, {10, 100}}));
    EXPECT_EQ(calls[2].kind, DrawCall::Polygon);
    EXPECT_EQ(calls[2].fill, 0x00FFCFCF);
    EXPECT_EQ(calls[2].points, (std::vector<GdiPoint>{{50, 50}, {200, 10}, {30, 10}}));
    // The outline closes itself by repeating the first vertex: four vertices give five points
    // here, and the triangle's three give four below.
    EXPECT_EQ(calls[3].kind, DrawCall::Polyline);
    EXPECT_EQ(calls[3].points,
              (std::vector<GdiPoint>{{10, 10}, {100, 10}, {100, 100}, {10, 100}, {10, 10}}));
    EXPECT_EQ(calls[4].kind, DrawCall::Ellipse);
    // Radius 3 around the square's Position (55, 55): from 55 - 3 = 52 to 55 + 3 = 58, in the
    // colour of the shape's fill.
    EXPECT_EQ(calls[4].points, (std::vector<GdiPoint>{{52, 52}, {58, 58}}));
    EXPECT_EQ(calls[4].fill, 0x00CFCFFF);
    EXPECT_EQ(calls[5].kind, DrawCall::Polyline);
    EXPECT_EQ(calls[5].points.size(), 4u);
    EXPECT_EQ(calls[6].kind, DrawCall::Ellipse);
    EXPECT_EQ(calls[6].fill, 0x00FFCFCF);
    // Indices 7 to 13: four vertices of the square, then three of the triangle.
    for (std::size_t i = 7; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, DrawCall::Ellipse);
        EXPECT_EQ(calls[i].fill, 0);
    }
    EXPECT_EQ(calls[7].points, (std::vector<GdiPoint>{{8, 8}, {12, 12}}));

    // The whole event list is compared, so a second refresh or an error message would fail here
    // too.
    EXPECT_EQ(toolkit.events, (std::vector<std::string>{"title:（交差）", "refresh"}));
    // A brush cannot be deleted while it is selected, so a count of zero also needs the stock
    // brush to have been put back first.
    EXPECT_EQ(LiveBrushCount(), 0);
    EXPECT_EQ(toolkit.context.SelectedObject(), toolkit.context.StockBrush());
}

// Ties tell the rounding rule apart from its neighbours: truncation or rounding half up would both
// give 11 for 11.5 or 10.5 respectively, where the expected pixels are 12 and 10.
TEST_F(EditorTest, PixelsAreTheNearestIntegerWithTiesToEven) {
    SetShape(0, {{10.5f, 20.5f}, {11.5f, 20.5f}, {11.5f, 30.5f}, {-2.5f, 30.5f}});
    toolkit.size = {264.5f, 240.5f};
    form.DrawObjects();
    const Calls& calls = toolkit.context.calls;
    EXPECT_EQ(calls[0].points[1], (GdiPoint{264, 240}));
    EXPECT_EQ(calls[1].points, (std::vector<GdiPoint>{{10, 20}, {12, 20}, {12, 30}, {-2, 30}}));
}

// Modes 0 and 1 equal the index of the shape being created, whose position marker is then left
// out; mode 2 shows both.
struct MarkerCase {
    const char* name;
    int mode;
    bool firstMarker;
    bool secondMarker;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class PositionMarkers : public EditorTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(PositionMarkers, TheShapeUnderConstructionHasNone) {
    // The mode is set without raising the click, so both shapes keep their start-up vertices and
    // the mode alone can hide a marker.
    toolkit.selectedMode = GetParam().mode;
    form.DrawObjects();
    const std::vector<DrawCall> markers = Markers(toolkit.context.calls, 3);
    int first = 0;
    int second = 0;
    for (const DrawCall& m : markers) {
        // Both position markers have the same size, so the fill tells whose they are. Each match
        // adds one, so a marker painted twice fails as well.
        first += m.fill == form.Shapes[0].FillColor;
        second += m.fill == form.Shapes[1].FillColor;
    }
    EXPECT_EQ(first, GetParam().firstMarker ? 1 : 0);
    EXPECT_EQ(second, GetParam().secondMarker ? 1 : 0);
}

// The row name becomes the test's suffix, for which GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Editor, PositionMarkers,
                         ::testing::Values(MarkerCase{"CreateFirstShape", 0, false, true},
                                           MarkerCase{"CreateSecondShape", 1, true, false},
                                           MarkerCase{"MoveRotateScale", 2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the second shape must paint with `vertices` vertices while the first has none. With two
// vertices the fill takes 2 points and the outline 3, since the outline returns to its start.
struct SmallShapeCase {
    const char* name;
    int vertices;
    std::size_t polygonPoints;   // 0: no fill at all
    std::size_t polylinePoints;  // 0: no outline at all
    // A lone vertex gets its vertex marker but no position marker; that one appears with the
    // second vertex.
    std::size_t positionMarkers;
};
void PrintTo(const SmallShapeCase& c, std::ostream* os) { *os << c.name; }

class SmallShapes : public EditorTest, public ::testing::WithParamInterface<SmallShapeCase> {};

TEST_P(SmallShapes, PaintOnlyWhatTheyHave) {
    const SmallShapeCase& c = GetParam();
    // A reference into the form, so the bounds read at the end are those DrawObjects left behind.
    Shape& shape = form.Shapes[1];
    const std::initializer_list<PointF> all = {{150, 150}, {200, 150}, {200, 200}};
    shape.Vertices.assign(all.begin(), all.begin() + c.vertices);
    shape.VertexCount = c.vertices;
    // Setting the count alone leaves the square's vertices stored: the count decides what is
    // painted, so the polygons, outlines and markers found below all belong to the second shape.
    form.Shapes[0].VertexCount = 0;
    // A box that none of the vertices used here could produce, so an untouched box can be
    // recognised afterwards.
    shape.BoundsMin = shape.BoundsMax = {-7, -7};

    form.DrawObjects();
    const Calls& calls = toolkit.context.calls;
    const auto polygons = CallsOf(calls, DrawCall::Polygon);
    const auto polylines = CallsOf(calls, DrawCall::Polyline);
    // Asserted, not expected, because element 0 is read below.
    ASSERT_EQ(polygons.size(), c.polygonPoints ? 1u : 0u);
    ASSERT_EQ(polylines.size(), c.polylinePoints ? 1u : 0u);
    if (c.polygonPoints) {
        EXPECT_EQ(polygons[0].points.size(), c.polygonPoints);
    }
    if (c.polylinePoints) {
        EXPECT_EQ(polylines[0].points.size(), c.polylinePoints);
    }
    EXPECT_EQ(Markers(calls, 3).size(), c.positionMarkers);
    EXPECT_EQ(Markers(calls, 2).size(), static_cast<std::size_t>(c.vertices));
    // No shape of three vertices on both sides: nothing intersects.
    EXPECT_EQ(toolkit.LastTitle(), "（交差していない）");
    if (c.vertices == 0) {
        EXPECT_EQ(shape.BoundsMin, (PointF{-7, -7}));  // left as they were
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, SmallShapes,
                         ::testing::Values(SmallShapeCase{"NoVertex", 0, 0, 0, 0},
                                           SmallShapeCase{"OneVertex", 1, 0, 0, 0},
                                           SmallShapeCase{"TwoVerticesAsASegment", 2, 2, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same form is repainted twice, so the verdict must be worked out afresh. The square ends at x
// = 100 and the first triangle starts at 150; in the second scene one shared corner is enough to
// count as intersecting.
TEST_F(EditorTest, TitleFollowsTheVerdict) {
    SetShape(1, {{150, 150}, {200, 150}, {200, 200}});
    form.DrawObjects();
    EXPECT_EQ(toolkit.LastTitle(), "（交差していない）");
    SetShape(1, {{100, 100}, {200, 150}, {200, 200}});  // touches the square's corner
    form.DrawObjects();
    EXPECT_EQ(toolkit.LastTitle(), "（交差）");
}

TEST_F(EditorTest, RepaintRefreshesStaleBoundsBeforeTesting) {
    form.Shapes[1].Position.x += 150;  // the triangle leaves the square; box not updated
    form.DrawObjects();
    // The leftmost vertex starts at x = 30. The tolerance is needed because the triangle's centre,
    // 280 / 3, has no exact float, so adding Position back to the offset may round.
    EXPECT_NEAR(form.Shapes[1].BoundsMin.x, 30 + 150, 1e-3);
    EXPECT_EQ(toolkit.LastTitle(), "（交差していない）");
}

// No edges cross in this scene, so the verdict must come from containment. The corners lie within
// the editable range, and 90000000 is exact in float and fits int32, so the painted point must
// match to the pixel, unclamped.
TEST_F(EditorTest, HugeCoordinatesStillPaintAndKeepTheVerdict) {
    SetShape(0, {{-9e7f, -9e7f}, {9e7f, -9e7f}, {9e7f, 9e7f}, {-9e7f, 9e7f}});
    form.DrawObjects();
    EXPECT_EQ(toolkit.LastTitle(), "（交差）");  // the triangle lies inside
    EXPECT_EQ(toolkit.context.calls[1].points[0], (GdiPoint{-90000000, -90000000}));
    EXPECT_EQ(LiveBrushCount(), 0);
}

}  // namespace
