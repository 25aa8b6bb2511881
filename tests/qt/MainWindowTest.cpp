// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "tests/qt/WindowFixture.h"

using namespace shapes;

namespace {

// Drives a main window through simulated clicks and drags, then checks the form's state, the
// window title and single pixels of the back image. The tests share the WindowTest fixture; the
// parameterised ones derive from it to repeat one check per control or per pixel. A press on the
// surface repaints the image and brings the title up to date, while a mode click changes state
// alone, so a test that looks for a mode's effect on the pixels presses the surface first. A test
// that writes shapes straight into the form has to call DrawObjects itself.
TEST_F(WindowTest, ClientAreaIsFixedAndCannotBeMaximised) {
    EXPECT_EQ(window->size(), QSize(504, 256));
    EXPECT_EQ(window->minimumSize(), QSize(504, 256));
    EXPECT_EQ(window->maximumSize(), QSize(504, 256));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
}

struct ControlCase {
    const char* name;
    int button;  // Option1 index, or -1 for another control
    QRect geometry;
    const char* caption;
};
// GoogleTest picks this overload up by argument-dependent lookup and prints the case's name on a
// failure instead of its raw bytes.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one WindowTest already has.
class ControlLayout : public WindowTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlLayout, SitsWhereTheFormPutsIt) {
    const ControlCase& c = GetParam();
    const QWidget* control = nullptr;
    if (c.button >= 0) {
        const QAbstractButton& button = window->Option1(c.button);
        EXPECT_EQ(button.text(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(button.isCheckable());
        EXPECT_EQ(button.accessibleName(), button.text());
        control = &button;
    } else if (std::string_view(c.name) == "Label1") {
        EXPECT_EQ(window->Label1().text(), QString::fromUtf8(c.caption));
        control = &window->Label1();
    } else {
        // Any case without a button index that is not called Label1 ends up here, so a further
        // control needs its own branch. The caption of such a case is not compared.
        control = &window->Picture1();
        EXPECT_FALSE(control->accessibleName().isEmpty());
    }
    // geometry() is relative to the parent widget, so these are window coordinates only together
    // with the parent check that follows.
    EXPECT_EQ(control->geometry(), c.geometry);
    EXPECT_EQ(control->parentWidget(), window.get());
    EXPECT_FALSE(control->accessibleDescription().isEmpty());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Form1, ControlLayout,
    ::testing::Values(
        ControlCase{"Picture1", -1, QRect(8, 8, 265, 241), ""},
        ControlCase{"Option1_0", 0, QRect(288, 8, 137, 25), "1つ目の図形作成"},
        ControlCase{"Option1_1", 1, QRect(288, 40, 137, 25), "2つ目の図形作成"},
        ControlCase{"Option1_2", 2, QRect(288, 72, 137, 25), "移動・回転・拡大縮小"},
        ControlCase{"Label1", -1, QRect(288, 104, 185, 137),
                    "通常 \uFF0D 並行移動\nCtrl押しながら \uFF0D 回転\nShift押しながら \uFF0D "
                    "拡大縮小"}),
    [](const auto& info) { return std::string(info.param.name); });

// The focus chain is a ring that also holds widgets that take no focus, so those are skipped
// before each comparison. Four steps cover the surface and the three buttons.
TEST_F(WindowTest, TabOrderRunsFromTheSurfaceThroughTheButtons) {
    std::vector<QWidget*> order;
    QWidget* widget = &window->Picture1();
    for (int i = 0; i < 4; ++i) {
        order.push_back(widget);
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus) widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(order, (std::vector<QWidget*>{&window->Picture1(), &window->Option1(0),
                                            &window->Option1(1), &window->Option1(2)}));
}

TEST_F(WindowTest, ModeButtonsAreOneExclusiveChoiceStartingAtMoveRotateScale) {
    EXPECT_FALSE(window->IsModeButtonSelected(0));
    EXPECT_FALSE(window->IsModeButtonSelected(1));
    EXPECT_TRUE(window->IsModeButtonSelected(2));
    QButtonGroup* group = window->Option1(0).group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->exclusive());
    EXPECT_EQ(group->buttons().size(), 3);

    driver.ClickMode(0);
    EXPECT_TRUE(window->IsModeButtonSelected(0));
    EXPECT_FALSE(window->IsModeButtonSelected(2));
    // A click on the selected button keeps it selected.
    driver.ClickMode(0);
    EXPECT_TRUE(window->IsModeButtonSelected(0));
    // Indices on either side of the valid 0 to 2 must answer false, not fail.
    EXPECT_FALSE(window->IsModeButtonSelected(3));
    EXPECT_FALSE(window->IsModeButtonSelected(-1));
}

// Leaving an entry mode centres the unfinished shape: the vertices (150, 150) and (200, 150)
// average to (175, 150). EntryCount falls from 2 to 0, so a later entry starts from scratch.
TEST_F(WindowTest, ModeClickFinishesShapesAndRestartsEntryWithoutRepainting) {
    driver.ClickMode(1);
    driver.Click({150, 150});  // starts Shapes[1] anew
    driver.Click({200, 150});
    ASSERT_EQ(Form().Shapes[1].VertexCount, 2);
    ASSERT_EQ(Form().EntryCount, 2);
    // A deep copy, so painting into the back image afterwards cannot alter the picture it is
    // compared with.
    const QImage before = Image().copy();

    driver.ClickMode(2);
    EXPECT_EQ(Form().EntryCount, 0);
    ExpectSameFloat(Form().Shapes[1].Position.x, 175.0f);
    ExpectSameFloat(Form().Shapes[1].Position.y, 150.0f);
    EXPECT_EQ(Image(), before);
}

TEST_F(WindowTest, StartsWithTheSquareAndTheTriangleOverlapping) {
    const Shape& square = Form().Shapes[0];
    const Shape& triangle = Form().Shapes[1];
    EXPECT_EQ(square.VertexCount, 4);
    EXPECT_EQ(square.BoundsMin, (PointF{10, 10}));
    EXPECT_EQ(square.BoundsMax, (PointF{100, 100}));
    // Colours keep red in the low byte: 0x00CFCFFF is red 0xFF with green and blue 0xCF, the light
    // red seen in the pixel tests.
    EXPECT_EQ(square.FillColor, 0x00CFCFFF);
    EXPECT_EQ(triangle.VertexCount, 3);
    EXPECT_EQ(triangle.FillColor, 0x00FFCFCF);
    EXPECT_EQ(Form().EntryCount, 0);
    EXPECT_EQ(Form().SelectedShape, -1);
    EXPECT_EQ(Title(), Intersecting);
    ExpectBrushesCleanedUp();
}

struct PixelCase {
    const char* name;
    int x, y;
    QRgb expected;
};
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class StartupPicture : public WindowTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(StartupPicture, Shows) { EXPECT_EQ(Pixel(GetParam().x, GetParam().y), GetParam().expected); }

// The cases pin the painting order. At (60, 20) the triangle's fill hides the square's, yet at
// (100, 20) the square's outline shows over the triangle's fill, so that outline must be painted
// after both fills. Painting each shape whole, one after the other, would lose it. The surface is
// 265 x 241, which puts its last border pixel at (264, 240).
INSTANTIATE_TEST_SUITE_P(
    Pixels, StartupPicture,
    ::testing::Values(PixelCase{"SurfaceBorderTopLeft", 0, 0, Black},
                      PixelCase{"SurfaceBorderBottomRight", 264, 240, Black},
                      PixelCase{"BackgroundInsideBorder", 1, 1, Background},
                      PixelCase{"Background", 200, 200, Background},
                      PixelCase{"SquareFill", 20, 90, LightRed},
                      PixelCase{"TriangleFill", 150, 20, LightBlue},
                      PixelCase{"TriangleFillOverSquareFill", 60, 20, LightBlue},
                      PixelCase{"SquareOutlineOverTriangleFill", 100, 20, Black},
                      PixelCase{"TriangleOutlineOverSquareFill", 40, 30, Black},
                      PixelCase{"SquareFillLeftOfTriangleOutline", 38, 30, LightRed},
                      PixelCase{"TriangleFillRightOfItsOutline", 42, 30, LightBlue},
                      PixelCase{"SquarePositionMarkerRim", 52, 55, Black},
                      PixelCase{"SquarePositionMarkerFill", 54, 54, LightRed},
                      PixelCase{"TrianglePositionMarkerRim", 90, 22, Black},
                      PixelCase{"TrianglePositionMarkerFill", 92, 22, LightBlue},
                      PixelCase{"SquareVertexMarker", 100, 100, Black},
                      PixelCase{"SquareVertexMarkerBeside", 99, 99, Black},
                      PixelCase{"TriangleVertexMarker", 200, 10, Black},
                      PixelCase{"TriangleVertexMarkerLeft", 199, 10, Black},
                      PixelCase{"OutsideVertexMarker", 203, 13, Background}),
    [](const auto& info) { return std::string(info.param.name); });

// The probe points follow from a position marker 6 pixels wide: the square's centre is (55, 55),
// so the left rim is at 55 - 3 = 52. The first shape entered here has its centre at x = (150 + 250
// + 200) / 3 = 200, so its rim is at 197.
TEST_F(WindowTest, PositionMarkersFollowTheModeAtTheNextRepaint) {
    const auto squareRim = [&] { return Pixel(52, 55); };
    const auto origin = [&] { return Pixel(1, 1); };  // rim of a marker at (0, 0)

    // CreateSecondShape: Shapes[1] is entered from scratch with Position (0, 0); it shows
    // no marker, while the square keeps its own.
    driver.ClickMode(1);
    EXPECT_EQ(Pixel(90, 22), Black) << "no repaint at the mode click";
    driver.Click({150, 150});
    driver.Click({250, 150});
    driver.Click({200, 220});
    EXPECT_EQ(Form().Shapes[1].VertexCount, 3);
    EXPECT_EQ(squareRim(), Black);
    EXPECT_EQ(origin(), Background);

    // CreateFirstShape: now the square is the one under construction.
    driver.ClickMode(0);
    // The first press after the mode click discards the old square, and its marker goes with it.
    driver.Click({20, 120});
    driver.Click({60, 120});
    EXPECT_EQ(squareRim(), Background);
    EXPECT_EQ(origin(), Background) << "Shapes[0] is under construction";
    // Shapes[1] was centred by the mode click and shows its marker at (200, 173.33).
    EXPECT_EQ(Pixel(197, 173), Black);

    // MoveRotateScale: both markers, Shapes[0]'s at the middle of its segment (40, 120),
    // whose rim reaches a row above the segment.
    driver.ClickMode(2);
    EXPECT_EQ(Pixel(37, 119), Background);
    // A press on empty background, needed only for the repaint that makes the new marker visible.
    driver.Click({5, 235});
    EXPECT_EQ(Pixel(37, 119), Black);
    EXPECT_EQ(Pixel(197, 173), Black);
    ExpectBrushesCleanedUp();
}

TEST_F(WindowTest, VertexPixelsRoundToNearestWithTiesToEven) {
    // Left edges at x = 10.5 (painted at 10) and x = 11.5 (painted at 12).
    Shape& first = Form().Shapes[0];
    // The fields are written directly, so nothing changes on screen before the DrawObjects call
    // below.
    first.Position = {0, 0};
    first.Vertices = {{10.5f, 60}, {60, 60}, {60, 120}, {10.5f, 120}};
    first.VertexCount = 4;
    Shape& second = Form().Shapes[1];
    second.Position = {0, 0};
    second.Vertices = {{11.5f, 150}, {60, 150}, {60, 200}, {11.5f, 200}};
    second.VertexCount = 4;
    Form().DrawObjects();

    // Two edges are needed to tell the rounding rules apart: half up would paint columns 11 and
    // 12, half down 10 and 11, and only ties to even gives 10 and 12. Rows 90 and 175 are halfway
    // along the edges, clear of the vertex markers.
    EXPECT_EQ(Pixel(9, 90), Background);
    EXPECT_EQ(Pixel(10, 90), Black);
    EXPECT_EQ(Pixel(11, 90), LightRed);
    EXPECT_EQ(Pixel(11, 175), Background);
    EXPECT_EQ(Pixel(12, 175), Black);
    EXPECT_EQ(Pixel(13, 175), LightBlue);
    EXPECT_EQ(Title(), Apart);
    ExpectBrushesCleanedUp();
}

TEST_F(WindowTest, ShapesWithFewVerticesShowOnlyTheirMarkers) {
    driver.ClickMode(0);
    driver.Click({30, 200});
    // One vertex: its black marker and nothing else of Shapes[0].
    EXPECT_EQ(Pixel(30, 200), Black);
    // This point was inside the start-up square, so background here shows that the old shape is
    // gone.
    EXPECT_EQ(Pixel(20, 90), Background);
    EXPECT_EQ(Title(), Apart);

    // Two vertices: a segment between them.
    driver.Click({130, 200});
    EXPECT_EQ(Pixel(80, 200), Black);
    // The rows above and below stay clear, so the segment is one pixel thick and encloses no fill.
    EXPECT_EQ(Pixel(80, 199), Background);
    EXPECT_EQ(Pixel(80, 201), Background);
    EXPECT_EQ(Title(), Apart);

    // A third vertex closes a triangle away from Shapes[1].
    driver.Click({80, 150});
    EXPECT_EQ(Pixel(80, 190), LightRed);
    EXPECT_EQ(Title(), Apart);
    ExpectBrushesCleanedUp();
}

// After drags of each kind, what the window system holds of the surface is the back
// image. (The offscreen platform's grab of a window is right at scale 1 only; the other
// scales are checked through the widget's own paint here and on a real X server by the
// end-to-end test.)
TEST_F(WindowTest, TheScreenShowsTheBackImageAfterDrags) {
    window->show();
    // Grabbing before the window is exposed could return content that has not been painted yet.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    driver.Drag({60, 60}, {{70, 64}, {90, 70}, {120, 90}});
    driver.Drag({300, 120}, {{310, 128}, {330, 140}}, Qt::LeftButton, Qt::ShiftModifier);
    driver.Drag({120, 90}, {{140, 80}, {150, 60}}, Qt::LeftButton, Qt::ControlModifier);
    SurfaceWidget& surface = window->Picture1();
    // grabWindow takes its rectangle relative to the grabbed window, so the surface's corner is
    // mapped into it first.
    const QPoint origin = surface.mapTo(window.get(), QPoint(0, 0));
    const QImage screen =
        window->screen()
            ->grabWindow(window->winId(), origin.x(), origin.y(), surface.width(), surface.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    // QImage equality also compares formats, so both sides are brought to RGB32.
    QImage back = Image().convertToFormat(QImage::Format_RGB32);
    back.setDevicePixelRatio(screen.devicePixelRatio());
    // size() counts image pixels whatever the device pixel ratio, so a grab at another scale stops
    // here instead of failing as a picture mismatch.
    ASSERT_EQ(screen.size(), back.size());
    EXPECT_EQ(screen, back);
}

}  // namespace
