// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

// Checks, for every situation and vertex count, that ShapesIntersect, its definition,
// Boost.Geometry, GEOS, prepared GEOS and CGAL all give the verdict the situation was built
// to have. Writes each disagreement to `out`; returns true when there is none.
bool VerifyIntersectVerdicts(std::ostream& out);

// Registers one benchmark per situation, vertex count and implementation, named
// "intersect/<situation>/<n>/<implementation>".
void RegisterIntersectBenchmarks();
