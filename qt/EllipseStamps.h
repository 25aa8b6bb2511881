// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "raster/EllipseStamp.h"

// Stamps of the small ellipses the image context has drawn, kept for every later ellipse of
// the same kind: QPainter's aliased raster depends only on where a shape lies relative to
// the pixel grid, so an ellipse moved by whole device pixels has the same picture moved by
// as many. Drawing one with the painter costs microseconds, and a repaint draws an ellipse
// for every vertex of both shapes.
class EllipseStamps {
public:
    // Largest box side, in surface pixels, that gets a stamp; larger ellipses are rare
    // enough (the editor draws none) to be drawn each time.
    static constexpr int kLargestBox = 64;

    // The stamp of the ellipse inscribed in a box of `boxWidth` x `boxHeight` surface
    // pixels (1 to kLargestBox each) at device pixel ratio `ratio`, whose left and top
    // edges fall at `phaseX` and `phaseY` within their device pixels ([0, 1)). Its mark
    // (0, 0) lies on the device pixel that holds the box's top-left corner. Drawn on first
    // use; the reference stays valid until the next call.
    const EllipseStamp& Find(int boxWidth, int boxHeight, double ratio, double phaseX,
                             double phaseY);

private:
    struct Kept {
        int boxWidth = 0;
        int boxHeight = 0;
        double ratio = 1.0;
        double phaseX = 0.0;
        double phaseY = 0.0;
        EllipseStamp stamp;
    };

    // A handful are kept; past that the oldest goes, which an editor that only ever draws
    // two kinds of marker never meets.
    static constexpr std::size_t kCapacity = 16;

    std::vector<Kept> kept_;
    std::size_t lastHit_ = 0;
};
