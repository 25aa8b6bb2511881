#include "qt/ImageContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "qt/PainterRaster.h"

namespace {

constexpr std::uint32_t PenPixel = 0xFF000000;

// Half the width of the context's one pen, in surface pixels.
constexpr double PenHalfWidth = 0.5;

// floor(v) for |v| below 2^62, such as an int coordinate times a device pixel ratio: the
// truncation, moved down where it went up. Cheaper than std::floor on baseline x86-64.
long long FloorToLong(double v) {
    const auto truncated = static_cast<long long>(v);
    return truncated - static_cast<long long>(static_cast<double>(truncated) > v);
}

// The pixels of a width x height target that the pen of half width h leaves alone along
// the rectangle through the centres (x0, y0) and (x1, y1): a centre farther inside than h
// from every side lies farther than h from the outline, so the pixels i with
// x0 + h < i + 0.5 < x1 - h, and the same for rows. Clamped to just off the target, as
// only pixels on it are asked about.
PixelBox InsideRectanglePen(double x0, double y0, double x1, double y1, double h, int width,
                            int height) {
    const auto firstAbove = [](double v, int size) {  // the least i with i + 0.5 > v
        return static_cast<int>(FloorToLong(std::clamp(v - 0.5, -1.0, static_cast<double>(size)))) +
               1;
    };
    const auto endBelow = [](double v, int size) {  // past the last i with i + 0.5 < v
        return static_cast<int>(
            -FloorToLong(-std::clamp(v - 0.5, -1.0, static_cast<double>(size))));
    };
    return {firstAbove(x0 + h, width), firstAbove(y0 + h, height), endBelow(x1 - h, width),
            endBelow(y1 - h, height)};
}

}  // namespace

QColor ToQColor(ColorRef color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

std::uint32_t ToPixel(ColorRef color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return 0xFF000000u | ((bits & 0xFFu) << 16) | (bits & 0xFF00u) | ((bits >> 16) & 0xFFu);
}

ImageContext::ImageContext(QImage& image) : image_(image) {}

// A frame still held reaches the image, which outlives the context.
ImageContext::~ImageContext() { Flush(); }

PixelBox ImageContext::WholeImage() const { return {0, 0, image_.width(), image_.height()}; }

QRect ImageContext::TakeDamage() {
    if (image_.cacheKey() != imageKey_) ImageChangedElsewhere();
    Flush();
    // The next frame looks the image up afresh; QImage::bits() then marks it changed for
    // whatever keys on QImage::cacheKey.
    frame_.current = false;
    const PixelBox damage = damage_.Take();
    if (damage.Empty()) return {};
    return QRect(damage.left, damage.top, damage.right - damage.left, damage.bottom - damage.top);
}

void ImageContext::Flush() {
    if (!holding_) return;
    // Written through only when it shares its data with no other; an image changed
    // meanwhile gets the whole frame, in CurrentFrame.
    if (!image_.isDetached()) frame_.current = false;
    const Frame& frame = CurrentFrame();
    if (!holding_) return;
    holding_ = false;
    const PixelBox box = damage_.Differences();
    PaintHeldWithin(frame.target, box);
    damage_.Written(box);
}

// Replaced, or painted by other code: any pixel may have changed. A held frame was to be
// painted over the picture that was there; on an image of the same size and ratio it is
// painted whole instead, and on another its spans do not fit, so it is dropped.
void ImageContext::ImageChangedElsewhere() {
    const PixelBox whole = WholeImage();
    if (holding_) {
        holding_ = false;
        LookUpFrame();
        const PaintDamage::Cover& cover = heldCover_.cover;
        if (frame_.direct && frame_.ratio == cover.ratio && frame_.target.width == cover.width &&
            frame_.target.height == cover.height) {
            PaintHeldWithin(frame_.target, whole);
        }
    }
    damage_.ChangedThroughout(whole);
    imageKey_ = image_.cacheKey();
}

// Opaque colours have the same 32-bit value in all three formats. Between two paints the
// image is as this context left it when its cache key is unchanged; QImage::bits()
// changes the key, so the pixels are looked up at most once per frame, and writing
// through them again needs the image to share its data with no other. A held frame
// writes nothing until Flush, which asks again.
const ImageContext::Frame& ImageContext::CurrentFrame() {
    if (frame_.current && image_.cacheKey() == imageKey_ && (holding_ || image_.isDetached())) {
        return frame_;
    }
    if (image_.cacheKey() != imageKey_) ImageChangedElsewhere();
    LookUpFrame();
    return frame_;
}

void ImageContext::LookUpFrame() {
    const QImage::Format format = image_.format();
    frame_.direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                    format == QImage::Format_ARGB32_Premultiplied;
    frame_.ratio = image_.devicePixelRatio();
    frame_.target = {};
    if (frame_.direct) {
        frame_.target = {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(),
                         image_.height(), image_.bytesPerLine() / 4};
    }
    frame_.current = true;
    imageKey_ = image_.cacheKey();
}

// Images of other formats: Qt's painter, its changes taken as the whole image.
void ImageContext::PaintWithPainter(const QPainterPath& path, const std::optional<QColor>& fill) {
    Flush();
    PaintPathWithPainter(image_, path, fill);
    frame_.current = false;
    imageKey_ = image_.cacheKey();
    damage_.ChangedThroughout(WholeImage());
}

// The pixel centres of `points` in device pixels; int32 coordinates times a ratio stay
// exact or nearly so in double.
std::span<const DevicePoint> ImageContext::ToDevice(std::span<const GdiPoint> points,
                                                    double ratio) {
    devicePoints_.resize(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        devicePoints_[k] = {(points[k].x + 0.5) * ratio, (points[k].y + 0.5) * ratio};
    }
    return devicePoints_;
}

void ImageContext::PaintOutline(std::span<const GdiPoint> points, bool closed,
                                const std::optional<ColorRef>& fill) {
    if (points.empty()) return;
    const Frame& frame = CurrentFrame();
    if (!frame.direct) {
        PaintWithPainter(OutlinePath(points, closed),
                         fill ? std::optional<QColor>(ToQColor(*fill)) : std::nullopt);
        return;
    }
    std::span<const DevicePoint> path = ToDevice(points, frame.ratio);
    if (fill) PaintCached(frame.target, SpanCache::Kind::Fill, path, 0.0, ToPixel(*fill));
    // An open path that ends where it began paints what the closed one does: the closing
    // segment's capsule and the end's disc both lie in the pen the first segment starts.
    // Taken as closed, a polyline around a polygon finds the spans of its outline.
    if (!closed && path.size() >= 2 && path.back().x == path.front().x &&
        path.back().y == path.front().y) {
        path = path.first(path.size() - 1);
        closed = true;
    }
    PaintCached(frame.target, closed ? SpanCache::Kind::ClosedPen : SpanCache::Kind::OpenPen, path,
                PenHalfWidth * frame.ratio, PenPixel);
}

const SpanCache::Spans& ImageContext::SpansOf(const PixelTarget& target, SpanCache::Kind kind,
                                              std::span<const DevicePoint> path, double halfWidth) {
    if (const SpanCache::Spans* kept =
            spans_.Find(kind, target.width, target.height, halfWidth, path)) {
        return *kept;
    }
    // The spans stored next must not take the place of spans a held frame still needs.
    if (holding_ && spans_.StoreReplacesUseAfter(holdingSince_)) Flush();
    SpanCache::Spans& fresh = spans_.Store(kind, target.width, target.height, halfWidth, path);
    if (kind == SpanCache::Kind::Fill) {
        filler_.CollectSpans(target.width, target.height, path, fresh.rows);
    } else {
        CollectPenSpans(target.width, target.height, path, kind == SpanCache::Kind::ClosedPen,
                        halfWidth, fresh.rows);
    }
    fresh.Bound();
    return fresh;
}

void ImageContext::PaintCached(const PixelTarget& target, SpanCache::Kind kind,
                               std::span<const DevicePoint> path, double halfWidth,
                               std::uint32_t color) {
    const SpanCache::Spans& spans = SpansOf(target, kind, path, halfWidth);
    const PaintDamage::Paint paint{&spans, spans.version, color, 0, 0, 0, 0, spans.box};
    if (holding_) {
        heldPaths_.push_back(held_.size());
        held_.push_back({&spans, nullptr, 0, 0, color, spans.box});
        damage_.Painted(paint, false);
        return;
    }
    PaintSpans(target, spans.rows, color);
    damage_.Painted(paint, true);
}

// A path painted again later in the frame, in the same colour, paints the same pixels
// over whatever came between: only its last painting shows. (A polygon's border and
// the outline drawn over both fills are one path.) Within a held frame a list of spans
// is never replaced, so the same list is the same path.
void ImageContext::MarkPathsPaintedAgain() {
    std::array<const Held*, 16> later{};
    std::size_t count = 0;
    for (auto at = heldPaths_.rbegin(); at != heldPaths_.rend(); ++at) {
        Held& paint = held_[*at];
        paint.paintedAgain =
            std::any_of(later.begin(), later.begin() + static_cast<std::ptrdiff_t>(count),
                        [&](const Held* other) {
                            return other->spans == paint.spans && other->color == paint.color;
                        });
        if (!paint.paintedAgain && count < later.size()) later[count++] = &paint;
    }
}

// The held frame within `box`: the cover, then every paint in turn. Outside the box the
// image holds the frame's picture already.
void ImageContext::PaintHeldWithin(const PixelTarget& target, const PixelBox& box) {
    if (box.Empty()) return;
    MarkPathsPaintedAgain();
    PaintSpansWithin(target, heldCover_.fill->rows, heldCover_.color, box);
    if (!heldCover_.penFree.Holds(box)) {
        PaintSpansWithin(target, heldCover_.pen->rows, PenPixel, box);
    }
    const PixelTarget part = target.Part(box);
    for (const Held& paint : held_) {
        if (paint.paintedAgain || !paint.box.Meets(box)) continue;
        if (paint.stamp != nullptr) {
            PaintStamp(part, *paint.stamp, paint.x - box.left, paint.y - box.top, paint.color,
                       PenPixel);
        } else {
            PaintSpansWithin(target, paint.spans->rows, paint.color, box);
        }
    }
}

void ImageContext::PaintRectangle(int left, int top, int right, int bottom, ColorRef fill) {
    if (right <= left || bottom <= top) return;
    const Frame& frame = CurrentFrame();
    if (!frame.direct) {
        PaintWithPainter(RectanglePath(left, top, right, bottom), ToQColor(fill));
        return;
    }
    // The corners through the centres of the outermost pixels, in double: right - 1 may
    // leave the int range.
    const double ratio = frame.ratio;
    const double x0 = (left + 0.5) * ratio;
    const double y0 = (top + 0.5) * ratio;
    const double x1 = (right - 0.5) * ratio;
    const double y1 = (bottom - 0.5) * ratio;
    const DevicePoint corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const PixelTarget& target = frame.target;
    if (left * ratio <= 0 && top * ratio <= 0 && right * ratio >= target.width &&
        bottom * ratio >= target.height) {
        PaintCover(
            target,
            {true, left, top, right, bottom, ToPixel(fill), ratio, target.width, target.height},
            corners,
            InsideRectanglePen(x0, y0, x1, y1, PenHalfWidth * ratio, target.width, target.height));
        return;
    }
    PaintCached(target, SpanCache::Kind::Fill, corners, 0.0, ToPixel(fill));
    PaintCached(target, SpanCache::Kind::ClosedPen, corners, PenHalfWidth * ratio, PenPixel);
}

// A box over the whole image starts a frame, held when it repeats the last cover.
void ImageContext::PaintCover(const PixelTarget& target, const PaintDamage::Cover& cover,
                              std::span<const DevicePoint> corners, const PixelBox& penFree) {
    Flush();
    const std::uint64_t since = spans_.Clock();
    const SpanCache::Spans& fill = SpansOf(target, SpanCache::Kind::Fill, corners, 0.0);
    const SpanCache::Spans& pen =
        SpansOf(target, SpanCache::Kind::ClosedPen, corners, PenHalfWidth * cover.ratio);
    if (damage_.StartCover(cover, WholeImage())) {
        holding_ = true;
        holdingSince_ = since;
        heldCover_ = {&fill, &pen, cover.color, cover, penFree};
        held_.clear();
        heldPaths_.clear();
        return;
    }
    PaintSpans(target, fill.rows, cover.color);
    PaintSpans(target, pen.rows, PenPixel);
}

void ImageContext::PaintPolygon(std::span<const GdiPoint> points, ColorRef fill) {
    PaintOutline(points, true, fill);
}

void ImageContext::PaintPolyline(std::span<const GdiPoint> points) {
    PaintOutline(points, false, std::nullopt);
}

void ImageContext::PaintEllipse(int left, int top, int right, int bottom, ColorRef fill) {
    if (right <= left || bottom <= top) return;
    const double boxWidth = static_cast<double>(right) - left;
    const double boxHeight = static_cast<double>(bottom) - top;
    const bool small =
        boxWidth <= EllipseStamps::LargestBox && boxHeight <= EllipseStamps::LargestBox;
    const Frame& frame = CurrentFrame();
    if (!small || !frame.direct) {
        PaintWithPainter(EllipsePath(left, top, right, bottom), ToQColor(fill));
        return;
    }
    // The box's top-left corner in device pixels: the pixel that holds it, and where
    // within that pixel it lies.
    const double ratio = frame.ratio;
    const double cornerX = left * ratio;
    const double cornerY = top * ratio;
    const long long x = FloorToLong(cornerX);
    const long long y = FloorToLong(cornerY);
    const PixelTarget& target = frame.target;
    // Wholly off the image: the picture stays within the box.
    if (x >= target.width || y >= target.height || (left + boxWidth) * ratio < 0.0 ||
        (top + boxHeight) * ratio < 0.0) {
        return;
    }
    const int stampWidth = static_cast<int>(boxWidth);
    const int stampHeight = static_cast<int>(boxHeight);
    const double phaseX = cornerX - static_cast<double>(x);
    const double phaseY = cornerY - static_cast<double>(y);
    const EllipseStamp* stamp = stamps_.FindDrawn(stampWidth, stampHeight, ratio, phaseX, phaseY);
    if (stamp == nullptr) {
        // Drawing a stamp may move the others, which a held frame refers to.
        Flush();
        stamp = &stamps_.Find(stampWidth, stampHeight, ratio, phaseX, phaseY);
    }
    // The stamp's box, clipped to the image in 64 bits: the corner may lie far off it.
    const PixelBox box{static_cast<int>(std::max(x, 0LL)), static_cast<int>(std::max(y, 0LL)),
                       static_cast<int>(std::min<long long>(x + stamp->width, target.width)),
                       static_cast<int>(std::min<long long>(y + stamp->height, target.height))};
    const std::uint32_t color = ToPixel(fill);
    const PaintDamage::Paint paint{nullptr, 0, color, left, top, right, bottom, box};
    if (holding_) {
        held_.push_back({nullptr, stamp, x, y, color, box});
        damage_.Painted(paint, false);
        return;
    }
    PaintStamp(target, *stamp, x, y, color, PenPixel);
    damage_.Painted(paint, true);
}
