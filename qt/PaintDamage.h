#pragma once

#include <cstdint>
#include <vector>

#include "raster/PixelRaster.h"

// Which pixels of an image a frame must paint, and which painting has changed since the
// screen last took its copy, so that the copy needs only their box. A frame starts with
// a cover, a rectangle over the whole image, and paints over it:
//  - a cover that repeats the last one exactly, over a picture whose every paint is
//    known, finds the image still holding that picture: the frame need only be painted
//    where its paints differ from the last frame's (Differences), which is what changes;
//  - any other cover is painted over the whole image, which changes throughout;
//  - a change it cannot follow (the image replaced, painted by other code or by Qt's
//    painter) counts as the whole image, and the next cover is painted in full.
class PaintDamage {
public:
    // A cover: its box in surface pixels and colour, on an image of this size and ratio.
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

    // A cover is about to be painted over the whole image `whole`. Returns true when it
    // repeats the last cover over a picture whose paints are all known: the image still
    // holds that picture, and the frame need only be painted within Differences. Returns
    // false when the cover must be painted over all of `whole`, which then counts as
    // changed.
    bool StartCover(const Cover& cover, const PixelBox& whole);

    // A paint over the cover, as described; `written` when its pixels are in the image
    // now, not held to be painted within Differences.
    void Painted(const Paint& paint, bool written) {
        if (written) damage_.Add(paint.box);
        if (paintsKnown_) paints_.push_back(paint);
    }

    // The box outside which the paints since a repeated cover paint what the last
    // frame's did: the boxes of the paints that differ at the same place in the two
    // lists, or that only one list has.
    PixelBox Differences() const;

    // Pixels written other than by a paint, such as a frame painted within Differences.
    void Written(const PixelBox& box);

    // A change that cannot be followed: the image `whole` counts as changed throughout,
    // and the next cover is painted in full.
    void ChangedThroughout(const PixelBox& whole);

    // The box changed since the last call, empty when nothing changed; taking it starts
    // the next.
    PixelBox Take();

private:
    PixelBox damage_;  // every box written since Take
    Cover cover_;      // the last cover
    // The paints since the last cover, and those of the frame before it over the same
    // cover, whose picture the image held when that cover came.
    std::vector<Paint> paints_;
    std::vector<Paint> previous_;
    bool paintsKnown_ = false;  // every paint since the last cover is in paints_
};
