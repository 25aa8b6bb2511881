// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/editor/RecordingToolkit.h"

namespace {

TEST(GdiObjects, SelectingReturnsTheDisplacedObjectAndDrawingUsesTheSelectedBrush) {
    RecordingContext dc;
    EXPECT_EQ(dc.SelectedObject(), dc.StockBrush());

    GdiHandle red = CreateSolidBrush(0x000000FF);
    // SelectObject hands back the object it pushed out; keeping that handle is what lets the
    // caller restore the context and then delete its own brush.
    GdiHandle displaced = SelectObject(dc, red);
    EXPECT_EQ(displaced, dc.StockBrush());
    Rectangle(dc, 0, 0, 5, 5);
    EXPECT_EQ(SelectObject(dc, displaced), red);
    Ellipse(dc, 0, 0, 5, 5);

    ASSERT_EQ(dc.calls.size(), 2u);
    EXPECT_EQ(dc.calls[0].fill, 0x000000FF);
    EXPECT_EQ(dc.calls[1].fill, 0x00FFFFFF);  // the stock brush is white
    EXPECT_TRUE(DeleteObject(red));
}

TEST(GdiObjects, DeleteRefusesWhatIsNotAnUnselectedBrushOfOurs) {
    RecordingContext dc;
    // The count takes no context and covers the whole process, so the test measures against its
    // starting value and not against zero.
    const int liveBefore = LiveBrushCount();
    GdiHandle brush = CreateSolidBrush(0x00123456);
    EXPECT_EQ(LiveBrushCount(), liveBefore + 1);

    SelectObject(dc, brush);
    EXPECT_FALSE(DeleteObject(brush)) << "still selected";
    SelectObject(dc, dc.StockBrush());
    EXPECT_FALSE(DeleteObject(dc.StockBrush()));
    EXPECT_FALSE(DeleteObject(nullptr));
    // An address that was not handed out as a brush: deleting it fails, and selecting it returns
    // null without disturbing the selection.
    GdiObject* foreign = reinterpret_cast<GdiObject*>(&dc);
    EXPECT_FALSE(DeleteObject(foreign));
    EXPECT_EQ(SelectObject(dc, foreign), nullptr);

    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(LiveBrushCount(), liveBefore);
    // No brush is created after the deletion, so the old address cannot have been reused and the
    // handle must still be refused.
    EXPECT_FALSE(DeleteObject(brush)) << "already deleted";
    EXPECT_EQ(SelectObject(dc, brush), nullptr);
    EXPECT_EQ(dc.SelectedObject(), dc.StockBrush());
}

// One context letting go of the brush is not enough while the other still holds it.
TEST(GdiObjects, ABrushSelectedIntoTwoContextsIsDeletableOnlyWhenOutOfBoth) {
    RecordingContext first;
    RecordingContext second;
    GdiHandle brush = CreateSolidBrush(0x00ABCDEF);
    SelectObject(first, brush);
    SelectObject(second, brush);
    SelectObject(first, first.StockBrush());
    EXPECT_FALSE(DeleteObject(brush));
    SelectObject(second, second.StockBrush());
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(GdiObjects, PolygonAndPolylineNeedTwoPoints) {
    RecordingContext dc;
    const GdiPoint points[] = {{1, 1}, {5, 5}};
    // The array does hold two points; the count passed decides, and a refused call records
    // nothing.
    EXPECT_FALSE(Polygon(dc, points, 1));
    EXPECT_FALSE(Polyline(dc, points, 0));
    EXPECT_FALSE(Polygon(dc, nullptr, 2));
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_TRUE(Polygon(dc, points, 2));
    EXPECT_TRUE(Polyline(dc, points, 2));
    EXPECT_EQ(dc.calls.size(), 2u);
}

}  // namespace
