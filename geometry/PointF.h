// SPDX-License-Identifier: MIT
#pragma once

namespace shapes {

// A position on the drawing surface or a vector between two positions, in surface
// pixels (origin top left, y down). Components are 32-bit floats.
struct PointF {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const PointF&, const PointF&) = default;
};

// Every operation below evaluates in double precision from the float operands and
// rounds to float only where its result is stored: once per returned component.

// Inline: they run in the kernel's innermost loops (SegmentsIntersect, the vertex tests),
// where a call per product cost turned combs and long spikes 10 to 13% of their time
// (measured).

// (a.x + b.x, a.y + b.y), each component rounded to float.
inline PointF AddPoints(const PointF& a, const PointF& b) {
    return {static_cast<float>(double{a.x} + double{b.x}),
            static_cast<float>(double{a.y} + double{b.y})};
}

// (a.x - b.x, a.y - b.y), each component rounded to float.
inline PointF SubtractPoints(const PointF& a, const PointF& b) {
    return {static_cast<float>(double{a.x} - double{b.x}),
            static_cast<float>(double{a.y} - double{b.y})};
}

// a.x * b.x + a.y * b.y: products and sum in double, rounded once to float.
inline float DotProduct(const PointF& a, const PointF& b) {
    return static_cast<float>(double{a.x} * double{b.x} + double{a.y} * double{b.y});
}

// a.x * b.y - a.y * b.x: products and difference in double, rounded once to float.
// Positive when b lies clockwise of a on the screen (y grows downwards).
inline float CrossProduct(const PointF& a, const PointF& b) {
    return static_cast<float>(double{a.x} * double{b.y} - double{a.y} * double{b.x});
}

// Euclidean distance between a and b. The differences, squares, sum and root are all
// formed in double; only the root is rounded to float.
float PointDistance(const PointF& a, const PointF& b);

}  // namespace shapes
