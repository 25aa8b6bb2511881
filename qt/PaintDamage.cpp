#include "qt/PaintDamage.h"

#include <algorithm>
#include <utility>

bool PaintDamage::StartCover(const Cover& cover, const PixelBox& whole) {
    const bool repeated = paintsKnown_ && cover_.known && cover == cover_;
    if (repeated) {
        std::swap(previous_, paints_);
    } else {
        damage_.Add(whole);
        previous_.clear();
    }
    paints_.clear();
    cover_ = cover;
    paintsKnown_ = true;
    return repeated;
}

// Over the same cover, a pixel outside the boxes of the paints that differ at the same
// place in the two lists, or that only one list has, is painted by the same paints in
// the same order in both, and so holds the same colour.
PixelBox PaintDamage::Differences() const {
    PixelBox changed;
    const std::size_t count = std::max(paints_.size(), previous_.size());
    for (std::size_t k = 0; k < count; ++k) {
        const bool inCurrent = k < paints_.size();
        const bool inPrevious = k < previous_.size();
        if (inCurrent && inPrevious && paints_[k].SamePicture(previous_[k])) continue;
        if (inCurrent) changed.Add(paints_[k].box);
        if (inPrevious) changed.Add(previous_[k].box);
    }
    return changed;
}

void PaintDamage::Written(const PixelBox& box) { damage_.Add(box); }

void PaintDamage::ChangedThroughout(const PixelBox& whole) {
    damage_ = whole;
    cover_ = Cover{};
    paintsKnown_ = false;
    paints_.clear();
    previous_.clear();
}

PixelBox PaintDamage::Take() {
    const PixelBox damage = damage_;
    damage_ = {};
    return damage;
}
