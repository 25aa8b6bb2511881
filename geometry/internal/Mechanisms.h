// SPDX-License-Identifier: MIT
#pragma once

// The accelerated test's optional mechanisms, each on unless the build defines
// SHAPES_WITHOUT_<NAME> (CMake: -DSHAPES_ABLATE=<name>), so that the benchmark can measure
// what each one gains. None of them decides an answer: switched off, the others (in the
// end PointInShape or the definition) do its work, and every answer stays the same.

namespace shapes {

#ifdef SHAPES_WITHOUT_EVERY_PAIR
inline constexpr bool kEveryPairPath = false;  // small outlines take the trees too
#else
inline constexpr bool kEveryPairPath = true;
#endif

#ifdef SHAPES_WITHOUT_SWEEP
inline constexpr bool kSweepTakesOver = false;  // the trees search to the end
#else
inline constexpr bool kSweepTakesOver = true;
#endif

#ifdef SHAPES_WITHOUT_DIAGONAL_BOXES
inline constexpr bool kDiagonalBoxes = false;
#else
inline constexpr bool kDiagonalBoxes = true;
#endif

#ifdef SHAPES_WITHOUT_CELLS
inline constexpr bool kCellsOfOuterVertices = false;  // the vertex walk keeps to runs
#else
inline constexpr bool kCellsOfOuterVertices = true;
#endif

#ifdef SHAPES_WITHOUT_FAR_CHARGES
inline constexpr bool kFarCharges = false;
#else
inline constexpr bool kFarCharges = true;
#endif

#ifdef SHAPES_WITHOUT_FURTHER_BOUNDS
inline constexpr bool kFurtherBounds = false;  // the axis counts alone, else PointInShape
#else
inline constexpr bool kFurtherBounds = true;
#endif

}  // namespace shapes
