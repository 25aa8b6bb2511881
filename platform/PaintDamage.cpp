#include "PaintDamage.h"

#include <algorithm>
#include <utility>

PixelBox PaintDamage::StartCover(const Cover& cover, const PixelBox& whole) {
    const bool repeated = cover_.known && cover == cover_;
    const PixelBox restore = repeated ? content_ : whole;
    damage_.Add(restore);
    content_ = {};
    cover_ = cover;
    paints_.clear();
    paintsKnown_ = true;
    paintsInShown_ = false;
    return restore;
}

void PaintDamage::Painted(const Paint& paint) {
    damage_.Add(paint.box);
    content_.Add(paint.box);
    if (!paintsKnown_) return;
    if (paintsInShown_) {
        paints_ = shown_;
        paintsInShown_ = false;
    }
    paints_.push_back(paint);
}

void PaintDamage::ChangedThroughout(const PixelBox& whole) {
    damage_ = whole;
    content_ = whole;
    cover_ = Cover{};
    paintsKnown_ = false;
    paintsInShown_ = false;
    shownKnown_ = false;
}

PixelBox PaintDamage::Take() {
    PixelBox damage = damage_;
    damage_ = {};
    const std::vector<Paint>& current = paintsInShown_ ? shown_ : paints_;
    if (paintsKnown_ && shownKnown_ && cover_.known && cover_ == shownCover_) {
        damage = ChangedSinceShown(current);
    }
    shownKnown_ = paintsKnown_;
    if (paintsKnown_ && !paintsInShown_) {
        std::swap(paints_, shown_);
        paintsInShown_ = true;
    }
    shownCover_ = cover_;
    return damage;
}

// A pixel outside the boxes of the paints that differ at the same place in the two lists,
// or that only one list has, is painted by the same paints in the same order in both,
// over the same cover, and so holds the same colour.
PixelBox PaintDamage::ChangedSinceShown(const std::vector<Paint>& current) const {
    PixelBox changed;
    const std::size_t count = std::max(current.size(), shown_.size());
    for (std::size_t k = 0; k < count; ++k) {
        const bool inCurrent = k < current.size();
        const bool inShown = k < shown_.size();
        if (inCurrent && inShown && current[k].SamePicture(shown_[k])) continue;
        if (inCurrent) changed.Add(current[k].box);
        if (inShown) changed.Add(shown_[k].box);
    }
    return changed;
}
