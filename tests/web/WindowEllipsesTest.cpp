// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "web/WindowEllipses.h"

namespace {

// Checks the two sources of ellipse stamps: a WindowEllipses table parsed from text and searched
// with Find, and TracedEllipse, which makes a stamp for a given box. Either way the caller names a
// box in surface pixels and a ratio, and gets a stamp sized in image pixels. Its runs mark pen and
// brush spans, and pixels in no run stay untouched. The built-in table stops at boxes of eight and
// ratio 3, while the traced boxes here are larger than eight on both sides.
TEST(WindowEllipsesTest, BuiltInTableHoldsEveryBoxUpToEightAtRatiosOneToThree) {
    for (int ratio = 1; ratio <= 3; ++ratio) {
        for (int height = 1; height <= 8; ++height) {
            for (int width = 1; width <= 8; ++width) {
                SCOPED_TRACE(testing::Message() << width << " x " << height << " at " << ratio);
                const EllipseStamp* stamp = TheWindowEllipses().Find(width, height, ratio);
                ASSERT_NE(stamp, nullptr);
                EXPECT_EQ(stamp->width, width * ratio);
                EXPECT_EQ(stamp->height, height * ratio);
            }
        }
    }
    // One step past the table in width, then in ratio: the answer is null, not the nearest stamp.
    EXPECT_EQ(TheWindowEllipses().Find(9, 4, 1), nullptr);
    EXPECT_EQ(TheWindowEllipses().Find(4, 4, 4), nullptr);
}

TEST(WindowEllipsesTest, ReadsMarksRowByRow) {
    // A 2 by 1 box at ratio 2 needs two rows of four marks: '#' is pen, 'o' brush and '.'
    // untouched. The comment and the first row both begin with '#', so the reader must tell them
    // apart.
    const WindowEllipses table("# a comment\n"
                               "ellipse 2 1 ratio 2\n"
                               "#oo.\n"
                               ".#.#\n");
    const EllipseStamp* stamp = table.Find(2, 1, 2);
    ASSERT_NE(stamp, nullptr);
    // Untouched pixels have no run: one pen and one brush run, then two pen runs.
    ASSERT_EQ(stamp->runs.size(), 4u);
    EXPECT_EQ(stamp->runs[0].mark, EllipseStamp::Pen);
    EXPECT_EQ(stamp->runs[1].mark, EllipseStamp::Brush);
    EXPECT_EQ(stamp->runs[1].first, 1);
    EXPECT_EQ(stamp->runs[1].last, 2);
    // The gap in ".#.#" splits the pen into two runs, at columns 1 and 3 of row 1.
    EXPECT_EQ(stamp->runs[2].row, 1);
    EXPECT_EQ(stamp->runs[2].first, 1);
    EXPECT_EQ(stamp->runs[3].first, 3);
    EXPECT_EQ(stamp->runs[3].mark, EllipseStamp::Pen);
    // Width and height are not interchangeable in a lookup.
    EXPECT_EQ(table.Find(1, 2, 2), nullptr);
}

struct TracedRow {
    const char* name;
    int width;
    int height;
    int ratio;
};

class TracedEllipseTest : public testing::TestWithParam<TracedRow> {};

TEST_P(TracedEllipseTest, StaysInItsBoxIsSymmetricAndPensItsRim) {
    const auto [name, boxWidth, boxHeight, ratio] = GetParam();
    const EllipseStamp stamp = TracedEllipse(boxWidth, boxHeight, ratio);
    const int width = boxWidth * ratio;
    const int height = boxHeight * ratio;
    // The grid below is indexed with these sizes, so a mismatch ends the test first.
    ASSERT_EQ(stamp.width, width);
    ASSERT_EQ(stamp.height, height);
    // Spreads the runs over a full grid, so that pixels without a run can be compared too.
    std::vector<int> marks(static_cast<std::size_t>(width) * height, EllipseStamp::Untouched);
    for (const EllipseStamp::Run& run : stamp.runs) {
        for (int x = run.first; x <= run.last; ++x) marks[run.row * width + x] = run.mark;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Mirrors left to right, then top to bottom: at width 12, column 2 is held against
            // column 9.
            ASSERT_EQ(marks[y * width + x], marks[y * width + width - 1 - x]) << x << "," << y;
            ASSERT_EQ(marks[y * width + x], marks[(height - 1 - y) * width + x]) << x << "," << y;
        }
    }
    // The rim's ends on each axis take the pen, the middle the brush, the corners nothing.
    EXPECT_EQ(marks[(height / 2) * width], EllipseStamp::Pen);
    // The sizes here are all even, so width / 2 is the right one of the two middle columns; at 80
    // by 24 the top rim is read at index 40 and the centre at 12 * 80 + 40 = 1000.
    EXPECT_EQ(marks[width / 2], EllipseStamp::Pen);
    EXPECT_EQ(marks[(height / 2) * width + width / 2], EllipseStamp::Brush);
    EXPECT_EQ(marks[0], EllipseStamp::Untouched);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TracedEllipseTest,
                         testing::Values(TracedRow{"Circle12", 12, 12, 1},
                                         TracedRow{"Wide40x12AtTwo", 40, 12, 2},
                                         TracedRow{"Tall10x30AtThree", 10, 30, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
