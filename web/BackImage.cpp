// SPDX-License-Identifier: MIT
#include "web/BackImage.h"

#include <algorithm>

// Allocates the pixel buffer and resamples it when the ratio changes, going through the surface
// size so that both images stay whole multiples of the same surface.
BackImage NewBackImage(int surfaceWidth, int surfaceHeight, int ratio, std::uint32_t pixel) {
    const int r = std::max(ratio, 1);
    BackImage image{surfaceWidth * r, surfaceHeight * r, r, {}};
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, pixel);
    return image;
}

BackImage WithRatio(const BackImage& image, int ratio) {
    const int r = std::max(ratio, 1);
    if (r == image.ratio) return image;
    BackImage scaled = NewBackImage(image.width / image.ratio, image.height / image.ratio, r, 0);
    for (int y = 0; y < scaled.height; ++y) {
        // Doubling keeps the half-pixel centre in integers: going from ratio 2 to 3, rows 0, 1 and
        // 2 read old rows 0, 1 and 1.
        const int fromY = (2 * y + 1) * image.ratio / (2 * r);
        for (int x = 0; x < scaled.width; ++x) {
            const int fromX = (2 * x + 1) * image.ratio / (2 * r);
            scaled.pixels[static_cast<std::size_t>(y) * scaled.width + x] =
                image.pixels[static_cast<std::size_t>(fromY) * image.width + fromX];
        }
    }
    return scaled;
}
