// SPDX-License-Identifier: MIT
#include "qt/EllipseStamps.h"

#include <QImage>
#include <QTransform>
#include <cmath>

#include "qt/PainterRaster.h"
#include "raster/PathPainter.h"

namespace {

// What a stamp is drawn in: the brush in white on a transparent image, so that the pen's
// black and the brush tell apart whatever colours the copies take.
constexpr QRgb kBrushMarker = 0xFFFFFFFF;

// Draws the ellipse with the painter code at the stamp's phase and reads back which pixel
// took what.
EllipseStamp Draw(int boxWidth, int boxHeight, double ratio, double phaseX, double phaseY) {
    // The picture stays within the box, which spans [phase, phase + side x ratio].
    const int width = static_cast<int>(std::ceil(phaseX + boxWidth * ratio));
    const int height = static_cast<int>(std::ceil(phaseY + boxHeight * ratio));
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QTransform transform;
    transform.translate(phaseX, phaseY);
    transform.scale(ratio, ratio);
    PaintPathWithPainter(image, EllipsePath(0, 0, boxWidth, boxHeight), QColor(kBrushMarker),
                         transform);
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            marks[static_cast<std::size_t>(y) * width + x] = pixel == kPenPixel ? EllipseStamp::Pen
                                                             : pixel == kBrushMarker
                                                                 ? EllipseStamp::Brush
                                                                 : EllipseStamp::Untouched;
        }
    }
    return StampFromMarks(width, height, marks);
}

}  // namespace

const EllipseStamp& EllipseStamps::Find(int boxWidth, int boxHeight, double ratio, double phaseX,
                                        double phaseY) {
    const auto matches = [&](const Kept& kept) {
        return kept.boxWidth == boxWidth && kept.boxHeight == boxHeight && kept.ratio == ratio &&
               kept.phaseX == phaseX && kept.phaseY == phaseY;
    };
    // A repaint draws runs of markers of one kind: the last hit is nearly always it.
    if (lastHit_ < kept_.size() && matches(kept_[lastHit_])) return kept_[lastHit_].stamp;
    for (std::size_t k = 0; k < kept_.size(); ++k) {
        if (matches(kept_[k])) {
            lastHit_ = k;
            return kept_[k].stamp;
        }
    }
    if (kept_.size() == kCapacity) kept_.erase(kept_.begin());
    kept_.push_back({boxWidth, boxHeight, ratio, phaseX, phaseY,
                     Draw(boxWidth, boxHeight, ratio, phaseX, phaseY)});
    lastHit_ = kept_.size() - 1;
    return kept_.back().stamp;
}
