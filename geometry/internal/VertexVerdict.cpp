// SPDX-License-Identifier: MIT
#include "geometry/internal/VertexVerdict.h"

#include <algorithm>

namespace shapes {

// Stops at the first vertex found inside; an outline without vertices gives false.
bool AnyVertexByPointInShape(const OutlineTree& inner, const Shape& outer) {
    return std::any_of(inner.vertices.begin(), inner.vertices.end(), [&outer](const PointF& v) {
        // Unproven makes Decide fall through to PointInShape.
        return Decide(ProvenContainment::Unproven, v, outer);
    });
}

}  // namespace shapes
