// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "editor/Form1.h"
#include "tests/editor/RecordingToolkit.h"

// A loaded Form1 over a recording toolkit, with what Form_Load recorded cleared.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Form_Load();
        toolkit.Clear();
    }

    // Puts the start-up scene back, as a fresh window would have it.
    void RestartScene() {
        form.Shapes = {};
        toolkit.selectedMode = MoveRotateScale;
        form.Form_Load();
        toolkit.Clear();
    }

    // Clicks mode button `index`, as the toolkit would: select it, then raise the click.
    void ClickMode(std::int16_t index) {
        toolkit.selectedMode = index;
        form.Option1_Click(index);
    }

    // Replaces shape k by the polygon through the absolute `points`, finished as a
    // mode change finishes it (centred, bounds current).
    void SetShape(int k, std::initializer_list<shapes::PointF> points) {
        shapes::Shape& shape = form.Shapes[static_cast<std::size_t>(k)];
        shape.Position = {};
        shape.Vertices.assign(points);
        shape.VertexCount = static_cast<std::int32_t>(points.size());
        shapes::CenterShape(shape);
        shapes::UpdateBounds(shape);
    }

    // Absolute vertex i of shape k.
    shapes::PointF Vertex(int k, int i) const {
        return shapes::AbsoluteVertex(form.Shapes[static_cast<std::size_t>(k)], i);
    }

    RecordingToolkit toolkit;
    Form1 form{toolkit};
};
