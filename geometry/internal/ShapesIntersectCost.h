// SPDX-License-Identifier: MIT
#pragma once

#include "geometry/Shape.h"
#include "geometry/internal/DefinitionSteps.h"

namespace shapes {

// The work units one ShapesIntersect call spent: by the accelerated test (its edge pairs
// and vertex proofs; not the linear building of its trees), and by the definition run
// beside it (WorkMeter). Both are 0 where the call needed neither (small or apart shapes).
struct IntersectCost {
    WorkUnits accelerated = 0;
    WorkUnits definition = 0;
};

// ShapesIntersect(a, b), also setting `cost`.
bool ShapesIntersectCosted(const Shape& a, const Shape& b, IntersectCost& cost);

}  // namespace shapes
