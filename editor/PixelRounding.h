#pragma once

#include <cstdint>

// The pixel coordinate nearest to `v`, ties to even (10.5 gives 10, 11.5 gives 12,
// -2.5 gives -2). Values past the int32 range clamp to its ends and NaN gives 0, so
// the conversion is defined for every input; the editor keeps coordinates far inside.
std::int32_t NearestPixel(double v);
