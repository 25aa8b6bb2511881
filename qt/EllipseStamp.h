#pragma once

#include <cstdint>
#include <vector>

#include "raster/PixelRaster.h"

// The picture of one small ellipse, kept as marks per device pixel so that it can be
// copied to any place at the same sub-pixel phase: QPainter's aliased raster depends
// only on where a shape lies relative to the pixel grid, so moving it by whole device
// pixels moves its picture by as many. Drawn once, with the painter code, and then only
// copied: a repaint draws an ellipse for every vertex of both shapes.
struct EllipseStamp {
    enum Mark : std::uint8_t { Untouched = 0, Brush = 1, Pen = 2 };

    // What the stamp is of: the box size in surface pixels, the device pixel ratio, and
    // where the box's left and top edges fall within their device pixels, in [0, 1).
    int boxWidth = 0;
    int boxHeight = 0;
    double ratio = 1.0;
    double phaseX = 0.0;
    double phaseY = 0.0;

    // The marks, row by row; mark (0, 0) lies on the device pixel that holds the box's
    // top-left corner.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> marks;

    // The same picture as runs along the rows, which copy faster than marks one by one:
    // `runs` of one mark each, and `touched`, runs of marked pixels whatever their mark,
    // for when brush and pen have the same colour. Both are in row order.
    struct Run {
        int row = 0;
        int first = 0;  // columns first..last, both included
        int last = 0;
        Mark mark = Untouched;
    };
    std::vector<Run> runs;
    std::vector<Run> touched;
};

// Stamps drawn so far, reused by every later ellipse of the same kind.
class EllipseStamps {
public:
    // Largest box side, in surface pixels, that gets a stamp; larger ellipses are rare
    // enough (the editor draws none) to be drawn each time.
    static constexpr int LargestBox = 64;

    // The stamp of the ellipse inscribed in a box of `boxWidth` x `boxHeight` surface
    // pixels (1 to LargestBox each) at device pixel ratio `ratio` and the given phases.
    // Drawn on first use; the reference stays valid until the next call.
    const EllipseStamp& Find(int boxWidth, int boxHeight, double ratio, double phaseX,
                             double phaseY);

    // The same stamp when it has been drawn already, else nullptr. Finding a drawn stamp
    // leaves every reference to the others valid.
    const EllipseStamp* FindDrawn(int boxWidth, int boxHeight, double ratio, double phaseX,
                                  double phaseY);

private:
    // The cache holds a handful; past that the oldest goes, which an editor that only
    // ever draws two kinds of marker never meets.
    static constexpr std::size_t Capacity = 16;

    std::vector<EllipseStamp> stamps_;
    std::size_t lastHit_ = 0;
};

// Copies `stamp` with its mark (0, 0) at device pixel (x, y), clipped to the target:
// brush marks take `fill`, pen marks `pen`, the rest keeps what was there.
void PaintStamp(const PixelTarget& target, const EllipseStamp& stamp, long long x, long long y,
                std::uint32_t fill, std::uint32_t pen);
