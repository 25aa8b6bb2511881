// SPDX-License-Identifier: MIT
// Routing of the kernel's message to whatever sink is connected.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/geometry/GeometryTestSupport.h"

using namespace shapes;

namespace {

TEST(MessageSink, NestedSinkIsRestoredOnScopeExit) {
    std::vector<std::string> outer;
    std::vector<std::string> inner;
    // Declared after the vectors it captures by reference, so it is destroyed before them and
    // never writes to a dead one.
    const ScopedMessageSink outerSink([&](std::string_view text) { outer.emplace_back(text); });
    {
        const ScopedMessageSink innerSink([&](std::string_view text) { inner.emplace_back(text); });
        ShowKernelMessage("first");
    }
    // The inner sink's destructor has run by now, so this must reach the outer sink again.
    ShowKernelMessage("second");
    EXPECT_EQ(inner, std::vector<std::string>{"first"});
    // Holding "second" alone also proves that nesting replaces the outer sink: had both been
    // called, "first" would be here too.
    EXPECT_EQ(outer, std::vector<std::string>{"second"});
}

TEST(MessageSink, DisconnectedSinkSeesNothing) {
    std::vector<std::string> seen;
    {
        const ScopedMessageSink sink([&](std::string_view text) { seen.emplace_back(text); });
    }
    ShowKernelMessage("unseen");
    EXPECT_TRUE(seen.empty());
}

// The box appears before AddVertex returns, so the sink sees the shape not yet changed.
TEST(MessageSink, AddVertexRaisesTheBoxBeforeChangingTheShape) {
    Shape shape;
    shape.Vertices = {{3, 3}, {3, 3}};
    shape.VertexCount = 2;
    std::vector<std::vector<PointF>> verticesWhenShown;
    const ScopedMessageSink sink([&](std::string_view text) {
        EXPECT_EQ(text, "エラー");
        // Stores a copy, because the shape has changed by the time the checks below run.
        verticesWhenShown.push_back(shape.Vertices);
    });
    std::int32_t count = 2;
    AddVertex(shape, 3, 10, count);
    // Must stop the test on failure, since the next line reads element 0.
    ASSERT_EQ(verticesWhenShown.size(), 1u);
    EXPECT_EQ(verticesWhenShown[0], (std::vector<PointF>{{3, 3}, {3, 3}}));
    // Still two vertices: (3, 10) replaces the second (3, 3) instead of being appended.
    EXPECT_EQ(shape.Vertices, (std::vector<PointF>{{3, 3}, {3, 10}}));
}

}  // namespace
