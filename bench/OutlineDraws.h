// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "bench/Draw.h"
#include "bench/Outline.h"

// The outline pairs of the class benchmark, n vertices per outline, every parameter drawn
// anew from `draw` for each pair. Each outline is simple by construction, up to the
// snapping of ShapeOf (which the caller checks); whether the two meet is decided by
// ShapesIntersectDefinition, not assumed.

// Stars about 1,000 pixels across: vertices at increasing angles, each at the radius
// times 1 + j u with u in [-1, 1] and the jitter j drawn from 0 to 30 % per star.
// Crossing: the centres closer than the stars' smallest radii together, so they cross.
OutlinePair DrawCrossingStars(std::int32_t n, Draw& draw);
// Nested: the second, 5 to 80 % of the first's inner radius, wholly inside it.
OutlinePair DrawNestedStars(std::int32_t n, Draw& draw);
// Apart: centres beyond the largest radii together, near a diagonal so the boxes overlap.
OutlinePair DrawApartStars(std::int32_t n, Draw& draw);

// Two spiral bands wound into each other, apart: 1 to 12 turns (at most one per 16
// vertices, so that a turn has about 8 vertices on each arm, and a whole number of them),
// the edges 0.1 to 10 times the gap between the bands (log-uniform; held where a band
// would get no width).
OutlinePair DrawSpirals(std::int32_t n, Draw& draw);

// Two interlocked combs at any angle, each tooth of one in a gap of the other; combs with
// teeth of 1/4 to 4 pitches, spikes of 4 to 128 pitches. One pair in four has a tooth
// pushed into the other comb's spine, so that the outlines cross. n >= 8.
OutlinePair DrawCombs(std::int32_t n, Draw& draw);
OutlinePair DrawSpikes(std::int32_t n, Draw& draw);

// Random x-monotone polygons turned by any angle: vertices at random abscissae, each on
// the upper or the lower chain at a random height about a wavy midline; the second
// polygon scaled by 0.25 to 4 and moved so that the boxes overlap.
OutlinePair DrawRandomPolygons(std::int32_t n, Draw& draw);
