#pragma once

#include <cstdint>
#include <vector>

#include "PixelRaster.h"

// Which pixels of an image painting has changed since the screen last took its copy, so
// that the copy needs only their box. A frame starts with a cover, a rectangle over the
// whole image, and paints over it:
//  - a cover that repeats the last one exactly restores only what was painted over that
//    one, the rest already holding it;
//  - over the same cover as the picture last taken, each paint is compared with the
//    paint at the same place then, and only the boxes of paints that differ (or that
//    one list alone has) count as changed, so a shape that stayed put drops out;
//  - a change it cannot follow (the image replaced, painted by other code or by Qt's
//    painter) counts as the whole image.
class PaintDamage {
public:
    // A cover: its box in surface pixels and colour, on an image of this size and ratio.
    // Painted again, it restores every pixel that nothing painted over it since.
    struct Cover {
        bool known = false;
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        std::uint32_t color = 0;
        double ratio = 1.0;
        int width = 0;
        int height = 0;
        bool operator==(const Cover&) const = default;
    };

    // One paint over the cover: what decides its pixels (a list of spans and its
    // version, or an ellipse's box), its colour, and the box its pixels lie in.
    struct Paint {
        const void* spans = nullptr;
        std::uint64_t version = 0;
        std::uint32_t color = 0;
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        PixelBox box;

        bool SamePicture(const Paint& other) const {
            return spans == other.spans && version == other.version && color == other.color &&
                   left == other.left && top == other.top && right == other.right &&
                   bottom == other.bottom;
        }
    };

    // A cover is about to be painted over the whole image `whole`. Returns the box it
    // needs to be painted in: all of `whole` unless it repeats the last cover.
    PixelBox StartCover(const Cover& cover, const PixelBox& whole);

    // A paint over the cover, as described.
    void Painted(const Paint& paint);

    // A change that cannot be followed: the image `whole` counts as changed throughout
    // until the next cover.
    void ChangedThroughout(const PixelBox& whole);

    // The box changed since the last call, empty when nothing changed; taking it starts
    // the next.
    PixelBox Take();

private:
    PixelBox ChangedSinceShown(const std::vector<Paint>& current) const;

    PixelBox damage_;   // every box painted since Take, whatever its paint
    PixelBox content_;  // every box painted since the last cover
    Cover cover_;       // the last cover
    // The paints since the last cover, and those the picture had when it was last taken,
    // over the cover then. While no paint has come since, they are the same list, held
    // in shown_ alone.
    std::vector<Paint> paints_;
    std::vector<Paint> shown_;
    Cover shownCover_;
    bool paintsKnown_ = false;  // the paints since a cover are all known
    bool paintsInShown_ = false;
    bool shownKnown_ = false;
};
