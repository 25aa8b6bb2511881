// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

// The drawing surface's persistent back image, as the page's canvas takes it: rows of 32-bit
// pixels whose bytes in memory are red, green, blue and alpha, so that the canvas can copy
// them as they are. An image of ratio r has r x r pixels per surface pixel.
struct BackImage {
    int width = 0;   // pixels
    int height = 0;  // pixels
    int ratio = 1;   // pixels per surface pixel along each axis
    std::vector<std::uint32_t> pixels;
};

// An image of `surfaceWidth` x `surfaceHeight` surface pixels at `ratio` (clamped to 1 or
// more), every pixel `pixel`.
BackImage NewBackImage(int surfaceWidth, int surfaceHeight, int ratio, std::uint32_t pixel);

// `image` at `ratio`, keeping its picture: each new pixel takes the old pixel under its
// centre. A repaint then draws it sharply at the new ratio.
BackImage WithRatio(const BackImage& image, int ratio);
