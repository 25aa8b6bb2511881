// SPDX-License-Identifier: MIT
// A million drag steps through the real handlers, alternately enlarging and shrinking the
// start-up square: the shapes must stay finite, valid and paintable after every step,
// steps past the editable range must be refused, and rounding must not make the square
// creep away from its size over the run.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "editor/EditableRange.h"
#include "editor/PixelRounding.h"
#include "tests/editor/EditorFixture.h"

using namespace shapes;

namespace {

// Sanitizers make every step an order of magnitude slower; a tenth of the run still
// repeats each cycle tens of thousands of times and keeps the sanitizer build's test
// time to seconds, while the plain build runs the full million.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStepsPerDrag = 25'000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kStepsPerDrag = 25'000;
#else
constexpr int kStepsPerDrag = 250'000;
#endif
#else
constexpr int kStepsPerDrag = 250'000;
#endif

constexpr std::int16_t kNoModifier = 0;
constexpr const char* kIntersectTitle = "（交差）";
constexpr const char* kApartTitle = "（交差していない）";

// One long drag of the square: pressed at Position + press, then moved round and round
// the cycle of targets (offsets from the square's Position at the press).
struct SoakDrag {
    const char* name;
    std::int16_t shift;
    PointF press;
    std::vector<PointF> cycle;
    int refusedPerCycle;  // targets of the cycle that a dead zone or the range refuses
};

void PrintTo(const SoakDrag& drag, std::ostream* out) { *out << drag.name; }

class DragSoak : public EditorTest, public testing::WithParamInterface<SoakDrag> {
protected:
    // Checks what must hold after every event; returns false (after reporting) on the
    // first failure, so that a broken run does not report a million times.
    bool ShapesAreSound(int step) {
        for (int k = 0; k < 2; ++k) {
            const Shape& shape = form.Shapes[static_cast<std::size_t>(k)];
            if (shape.VertexCount != startCounts_[static_cast<std::size_t>(k)] ||
                shape.Vertices.size() < static_cast<std::size_t>(shape.VertexCount)) {
                ADD_FAILURE() << "step " << step << ": shape " << k << " has " << shape.VertexCount
                              << " vertices in use, " << shape.Vertices.size() << " stored";
                return false;
            }
            if (!WithinEditableRange(shape.Position)) {
                ADD_FAILURE() << "step " << step << ": Position of shape " << k << " is ("
                              << shape.Position.x << ", " << shape.Position.y << ")";
                return false;
            }
            for (const PointF& v : shape.Vertices) {
                if (!WithinEditableRange(shape.Position, v)) {
                    ADD_FAILURE() << "step " << step << ": shape " << k << " has vertex (" << v.x
                                  << ", " << v.y << ") past the editable range";
                    return false;
                }
            }
        }
        if (LiveBrushCount() != 0 ||
            toolkit.context.SelectedObject() != toolkit.context.StockBrush()) {
            ADD_FAILURE() << "step " << step << ": a brush outlived the repaint";
            return false;
        }
        const std::string title = toolkit.LastTitle();
        if (!title.empty() && title != kIntersectTitle && title != kApartTitle) {
            ADD_FAILURE() << "step " << step << ": title " << title;
            return false;
        }
        return true;
    }

    // The fill of the square, the first Polygon of a repaint, runs through the nearest
    // pixels of its absolute vertices: nothing was clamped or skipped.
    bool SquareWasPaintedWhereItIs(int step) {
        const Shape& square = form.Shapes[0];
        for (const DrawCall& call : toolkit.context.calls) {
            if (call.kind != DrawCall::Polygon) continue;
            for (std::int32_t i = 0; i < square.VertexCount; ++i) {
                const PointF& v = square.Vertices[static_cast<std::size_t>(i)];
                const GdiPoint expected{NearestPixel(double{v.x} + double{square.Position.x}),
                                        NearestPixel(double{v.y} + double{square.Position.y})};
                if (call.points[static_cast<std::size_t>(i)] != expected) {
                    ADD_FAILURE() << "step " << step << ": vertex " << i << " painted at ("
                                  << call.points[static_cast<std::size_t>(i)].x << ", "
                                  << call.points[static_cast<std::size_t>(i)].y << ")";
                    return false;
                }
            }
            return true;
        }
        ADD_FAILURE() << "step " << step << ": the square was not filled";
        return false;
    }

    std::array<std::int32_t, 2> startCounts_{form.Shapes[0].VertexCount,
                                             form.Shapes[1].VertexCount};
};

TEST_P(DragSoak, ShapesStayFiniteValidAndPaintable) {
    const SoakDrag& drag = GetParam();
    startCounts_ = {form.Shapes[0].VertexCount, form.Shapes[1].VertexCount};
    const Shape start = form.Shapes[0];
    const PointF p = start.Position;
    const auto at = [p](PointF offset) { return PointF{p.x + offset.x, p.y + offset.y}; };

    const PointF pressAt = at(drag.press);
    form.Picture1_MouseDown(LeftButton, drag.shift, pressAt.x, pressAt.y);
    ASSERT_EQ(form.SelectedShape, 0) << "the press must pick the square";

    int repaints = 0;
    int steps = 0;
    int cycles = 0;
    for (; steps < kStepsPerDrag; ++cycles) {
        for (const PointF& target : drag.cycle) {
            toolkit.Clear();
            const PointF to = at(target);
            form.Picture1_MouseMove(LeftButton, kNoModifier, to.x, to.y);
            ++steps;
            const bool repainted = toolkit.Count("refresh") == 1;
            repaints += repainted;
            if (!ShapesAreSound(steps)) return;
            if (repainted && !SquareWasPaintedWhereItIs(steps)) return;
        }
    }
    form.Picture1_MouseUp(LeftButton, kNoModifier, p.x, p.y);

    EXPECT_EQ(steps - repaints, cycles * drag.refusedPerCycle);
    EXPECT_EQ(form.SelectedShape, -1);
    EXPECT_EQ(form.Shapes[0].Position, start.Position);  // scale and turn keep Position

    // Every cycle returns the pointer to where it started, so the square must come back
    // to its size up to the rounding of the steps. A step rounds at most eight values on
    // the way to a vertex (the two lengths, their ratio, the unit vectors, the sine and
    // cosine, the vertex itself), each by a relative 2^-24 at most, so even if every step
    // erred the same way the size could not drift further than this:
    const double bound = steps * 8.0 * std::ldexp(1.0, -24);
    for (std::int32_t i = 0; i < start.VertexCount; ++i) {
        const PointF& before = start.Vertices[static_cast<std::size_t>(i)];
        const PointF& after = form.Shapes[0].Vertices[static_cast<std::size_t>(i)];
        SCOPED_TRACE(testing::Message() << "vertex " << i);
        EXPECT_NEAR(std::hypot(after.x, after.y) / std::hypot(before.x, before.y), 1.0, bound);
    }
}

// The square's Position is (55, 55) and its corners lie at (+-45, +-45) from it.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragSoak,
    testing::Values(
        // Ctrl: a 225-fold enlargement with a turn of about 98 degrees, then back.
        SoakDrag{"RotateBy225AndBack", CtrlMask, {20, 3}, {{-613, 4471}, {20, 3}}, 0},
        // Ctrl: out to 2e7 from Position, a millionfold with a quarter turn, so the
        // corners reach 4.5e7 on each axis; back; out to 4e7, where they reach 9e7 of the
        // 1e8 range; back; out to 5e7, which would carry them to 1.1e8 and is refused;
        // then a step to where the pointer already is.
        SoakDrag{"RotateToTheRangeAndBack",
                 CtrlMask,
                 {20, 0},
                 {{0, 2e7f}, {20, 0}, {0, 4e7f}, {20, 0}, {0, 5e7f}, {20, 0}},
                 1},
        // Shift: stretch 300 times across the vertical line (mirrored) and 3889 times
        // down, then back; the second target lies in the 5-pixel dead zone.
        SoakDrag{"ScaleMirroredAndBack",
                 ShiftMask,
                 {30, 20},
                 {{-9000, 77777}, {-2, 77777}, {30, 20}},
                 1},
        // Shift: 250 000 times taller, then a millionth of that (a quarter of the start
        // height), then back to the start.
        SoakDrag{
            "ScaleTallThenShortAndBack", ShiftMask, {30, 20}, {{30, 5e6f}, {30, 5}, {30, 20}}, 0}),
    [](const testing::TestParamInfo<SoakDrag>& info) { return std::string(info.param.name); });

}  // namespace
