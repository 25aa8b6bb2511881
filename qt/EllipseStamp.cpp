/*
 * Draws a small ellipse once through the painter, turns the picture into marks and row runs, and
 * copies those runs into a pixel target in whatever colours are asked for. Find looks for a stamp
 * with the same box, ratio and phases and draws one on a miss; PaintStamp then needs just the
 * stamp and a whole-pixel position. The stamps share one small vector, so adding one can move the
 * others.
 */
#include "qt/EllipseStamp.h"

#include <QImage>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "qt/PainterRaster.h"

namespace {

constexpr QRgb BrushMarker = 0xFFFFFFFF;
constexpr QRgb PenMarker = 0xFF000000;

// The runs of the marks that `same` treats as one, row by row.
template <typename Same>
std::vector<EllipseStamp::Run> RunsOf(const EllipseStamp& stamp, Same same) {
    // For a row of marks 0 2 1 1 2 0, comparing marks exactly gives runs 1..1 pen, 2..3 brush and
    // 4..4 pen. Comparing touched with untouched gives the one run 1..4, labelled pen after its
    // first pixel, so the mark of such a run says nothing about the rest of it.
    std::vector<EllipseStamp::Run> runs;
    for (int y = 0; y < stamp.height; ++y) {
        const std::uint8_t* marks = stamp.marks.data() + static_cast<std::size_t>(y) * stamp.width;
        for (int x = 0; x < stamp.width;) {
            const auto mark = static_cast<EllipseStamp::Mark>(marks[x]);
            int end = x + 1;
            while (end < stamp.width && same(marks[end], mark)) ++end;
            // Untouched stretches are skipped here, which is what lets the target's former pixels
            // show through.
            if (mark != EllipseStamp::Untouched) runs.push_back({y, x, end - 1, mark});
            x = end;
        }
    }
    return runs;
}

// Draws the stamp's ellipse with the painter code, as the image context would at the
// stamp's phase, onto a transparent image, and reads back which pixel took what.
EllipseStamp Draw(int boxWidth, int boxHeight, double ratio, double phaseX, double phaseY) {
    EllipseStamp stamp{boxWidth, boxHeight, ratio, phaseX, phaseY, 0, 0, {}, {}, {}};
    // The picture stays within the box, which spans [phase, phase + side x ratio].
    stamp.width = static_cast<int>(std::ceil(phaseX + boxWidth * ratio));
    // Rounding up keeps the partly covered last row: phase 0.25, side 7 and ratio 1.5 end at
    // 10.75, so the image gets 11 rows.
    stamp.height = static_cast<int>(std::ceil(phaseY + boxHeight * ratio));
    QImage image(stamp.width, stamp.height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QTransform transform;
    // QTransform applies the later call to the points first: they are scaled by the ratio, then
    // shifted by the phase, which is already in device pixels and must not be scaled.
    transform.translate(phaseX, phaseY);
    transform.scale(ratio, ratio);
    PaintPathWithPainter(image, EllipsePath(0, 0, boxWidth, boxHeight), QColor(BrushMarker),
                         transform);
    stamp.marks.resize(static_cast<std::size_t>(stamp.width) * stamp.height);
    for (int y = 0; y < stamp.height; ++y) {
        for (int x = 0; x < stamp.width; ++x) {
            // The markers are compared exactly, which works because the painting is aliased; a
            // blended colour would count as untouched.
            const QRgb pixel = image.pixel(x, y);
            stamp.marks[static_cast<std::size_t>(y) * stamp.width + x] =
                pixel == PenMarker     ? EllipseStamp::Pen
                : pixel == BrushMarker ? EllipseStamp::Brush
                                       : EllipseStamp::Untouched;
        }
    }
    stamp.runs = RunsOf(stamp, [](std::uint8_t a, std::uint8_t b) { return a == b; });
    stamp.touched = RunsOf(stamp, [](std::uint8_t a, std::uint8_t b) {
        return (a == EllipseStamp::Untouched) == (b == EllipseStamp::Untouched);
    });
    return stamp;
}

// The phases and the ratio are compared without tolerance. A tiny difference in phase costs
// another drawing but can't return a picture made for a different phase.
bool IsOf(const EllipseStamp& stamp, int boxWidth, int boxHeight, double ratio, double phaseX,
          double phaseY) {
    return stamp.boxWidth == boxWidth && stamp.boxHeight == boxHeight && stamp.ratio == ratio &&
           stamp.phaseX == phaseX && stamp.phaseY == phaseY;
}

}  // namespace

const EllipseStamp* EllipseStamps::FindDrawn(int boxWidth, int boxHeight, double ratio,
                                             double phaseX, double phaseY) {
    // Markers of one kind tend to come in a row, so the last hit is tried first. The bound check
    // covers the empty vector, where index 0 names nothing.
    if (lastHit_ < stamps_.size() &&
        IsOf(stamps_[lastHit_], boxWidth, boxHeight, ratio, phaseX, phaseY)) {
        return &stamps_[lastHit_];
    }
    for (std::size_t k = 0; k < stamps_.size(); ++k) {
        if (IsOf(stamps_[k], boxWidth, boxHeight, ratio, phaseX, phaseY)) {
            lastHit_ = k;
            return &stamps_[k];
        }
    }
    return nullptr;
}

const EllipseStamp& EllipseStamps::Find(int boxWidth, int boxHeight, double ratio, double phaseX,
                                        double phaseY) {
    if (const EllipseStamp* drawn = FindDrawn(boxWidth, boxHeight, ratio, phaseX, phaseY)) {
        return *drawn;
    }
    // The front is the stamp drawn earliest, however recently it was used. Erasing shifts the rest
    // down, and push_back may reallocate, so references from earlier calls end here; `lastHit_` is
    // set anew below.
    if (stamps_.size() == Capacity) stamps_.erase(stamps_.begin());
    stamps_.push_back(Draw(boxWidth, boxHeight, ratio, phaseX, phaseY));
    lastHit_ = stamps_.size() - 1;
    return stamps_.back();
}

void PaintStamp(const PixelTarget& target, const EllipseStamp& stamp, long long x, long long y,
                std::uint32_t fill, std::uint32_t pen) {
    // With equal colours the longer `touched` runs do the same work in fewer pieces. Their marks
    // must then be ignored, hence the `oneColour` test wherever a colour is chosen.
    const bool oneColour = fill == pen;
    const std::vector<EllipseStamp::Run>& runs = oneColour ? stamp.touched : stamp.runs;
    // Wholly on the target, as nearly every marker is: no run needs clipping.
    if (x >= 0 && y >= 0 && x + stamp.width <= target.width && y + stamp.height <= target.height) {
        // The stride counts 32-bit pixels, not bytes. The pointer is formed after the bounds test,
        // so it lies inside the target.
        std::uint32_t* const corner = target.pixels + y * target.stride + x;
        for (const EllipseStamp::Run& run : runs) {
            const std::uint32_t color = oneColour || run.mark == EllipseStamp::Brush ? fill : pen;
            std::uint32_t* const pixels = corner + run.row * target.stride;
            for (int column = run.first; column <= run.last; ++column) pixels[column] = color;
        }
        return;
    }
    // A stamp is a few pixels across: it is clipped run by run, in long long, since its
    // place may lie anywhere a far box puts it.
    for (const EllipseStamp::Run& run : runs) {
        const long long row = y + run.row;
        if (row < 0 || row >= target.height) continue;
        // With x = -3, a run over columns 1..5 lands on -2..2 and is cut to 0..2. A run wholly
        // beside the target ends up with last below first, and the loop writes nothing.
        const long long first = std::max(x + run.first, 0LL);
        const long long last = std::min<long long>(x + run.last, target.width - 1LL);
        const std::uint32_t color = oneColour || run.mark == EllipseStamp::Brush ? fill : pen;
        std::uint32_t* const pixels = target.pixels + row * target.stride;
        for (long long column = first; column <= last; ++column) pixels[column] = color;
    }
}
