// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/internal/DerivedConstants.h"
#include "geometry/internal/NearPairSweep.h"

// The plane sweep's frame: both outlines snapped to a grid of 2^kGridBits steps, with the
// exact integer predicates the sweep and the cells of near vertices decide with (Lemma 15).

namespace shapes {

// The products of the sweep reach 2^113 (Lemma 15); g++ and clang have a 128-bit integer.
__extension__ typedef __int128 Wide;

static_assert(kMostWindowSteps >= (std::int64_t{1} << kGridBits), "a window can span the grid");

struct GridPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

inline bool operator<(GridPoint p, GridPoint q) { return p.x < q.x || (p.x == q.x && p.y < q.y); }
inline bool operator==(GridPoint p, GridPoint q) { return p.x == q.x && p.y == q.y; }

// Twice the signed area of the triangle a, b, c: positive where c lies left of a -> b.
inline std::int64_t Orient(GridPoint a, GridPoint b, GridPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The point (x / d, y / d), d > 0: a vertex (d = 1) or where two segments cross.
struct SweepPoint {
    Wide x = 0;
    Wide y = 0;
    std::int64_t d = 1;
};

inline SweepPoint At(GridPoint p) { return {p.x, p.y, 1}; }

// The sweep's order: by x, then by y.
inline bool Before(const SweepPoint& p, const SweepPoint& q) {
    const Wide px = p.x * q.d;
    const Wide qx = q.x * p.d;
    if (px != qx) return px < qx;
    return p.y * q.d < q.y * p.d;
}

inline bool SamePoint(const SweepPoint& p, const SweepPoint& q) {
    if (p.d == q.d) return p.x == q.x && p.y == q.y;  // one denominator: the numerators decide
    return p.x * q.d == q.x * p.d && p.y * q.d == q.y * p.d;
}

struct LaterFirst {
    bool operator()(const SweepPoint& p, const SweepPoint& q) const { return Before(q, p); }
};

template <typename T>
inline int Sign(T v) {
    return (v > 0) - (v < 0);
}

// One edge with its ends in the sweep's order; never of length zero.
struct Segment {
    GridPoint from;
    GridPoint to;
    std::int32_t edge = 0;  // its index in its own outline
    bool ofB = false;
};

struct Vertex {
    GridPoint at;
    std::int32_t index = 0;
    bool ofB = false;
};

// Both outlines on the grid, in one frame; the y sweep uses them with x and y swapped.
struct Snapped {
    std::vector<Vertex> vertices;  // those of a, then those of b
    std::int32_t na = 0;
    std::int32_t nb = 0;
};

// A vertex, by its index in Snapped::vertices; `key` orders the points by x, then y.
struct Event {
    std::uint64_t key = 0;
    std::int32_t vertex = 0;
};

// Lemma 15: a key holds two fields of kEventKeyFieldBits each, x (or a cell's column) above
// y (or its row), so that it orders by x, then y, wherever both fields are below 2^24:
// grid coordinates are at most 2^kGridBits, and a cell's column and row, one past the real
// ones, at most 2^kGridBits / 4 + 2 (a window is at least 4 steps).
inline constexpr int kEventKeyBits = 48;
inline constexpr int kEventKeyFieldBits = kEventKeyBits / 2;
static_assert(kGridBits < kEventKeyFieldBits, "a grid coordinate fits in a key field");

inline std::uint64_t EventKey(GridPoint p) {
    return (static_cast<std::uint64_t>(p.x) << kEventKeyFieldBits) |
           static_cast<std::uint64_t>(p.y);
}

// Visits the edge pairs of a vertex and an edge of the other outline.
inline bool VisitVertexEdge(const Snapped& snapped, const Vertex& v, std::int32_t edge,
                            bool edgeOfB, EdgePairVisitor& visitor) {
    if (v.ofB == edgeOfB) return false;
    const std::int32_t n = v.ofB ? snapped.nb : snapped.na;
    const std::int32_t before = v.index == 0 ? n - 1 : v.index - 1;
    if (v.ofB) return visitor.Visit(edge, before) || visitor.Visit(edge, v.index);
    return visitor.Visit(before, edge) || visitor.Visit(v.index, edge);
}

// Every pair of a vertex of a and a vertex of b within `cell` of each other in the max
// norm, each handed to `visitor` with the edges at both vertices (NearVertexCells.cpp).
bool VisitNearVertices(const Snapped& snapped, std::int64_t cell, EdgePairVisitor& visitor);

}  // namespace shapes
