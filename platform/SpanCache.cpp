/*
 * Keeps a fixed set of computed row spans, keyed by the exact inputs they came from. A caller
 * tries Find first; on a miss it calls Store, which hands back an entry with its rows emptied for
 * the caller to fill, and Bound then derives the box from those rows. Each hit and each store
 * takes a new clock value, and that ordering picks the entry the next store overwrites.
 */
#include "SpanCache.h"

#include <algorithm>

bool SpanCache::Matches(const Entry& entry, Kind kind, int width, int height, double halfWidth,
                        std::span<const DevicePoint> points) const {
    // The sizes are compared before std::equal, which reads as many stored points as `points`
    // holds. Doubles must be equal exactly, so a NaN never matches.
    return entry.held && entry.kind == kind && entry.width == width && entry.height == height &&
           entry.halfWidth == halfWidth && entry.points.size() == points.size() &&
           std::equal(
               points.begin(), points.end(), entry.points.begin(),
               [](const DevicePoint& a, const DevicePoint& b) { return a.x == b.x && a.y == b.y; });
}

void SpanCache::Spans::Bound() {
    box = {};
    if (rows.empty()) return;
    // `last` is inclusive while the box excludes its right and bottom edges: a single row y = 4
    // with columns 2..6 gives {2, 4, 7, 5}.
    box = {rows.front().first, rows.front().y, rows.front().last + 1, rows.front().y + 1};
    for (const RowSpan& row : rows) {
        box.left = std::min(box.left, row.first);
        box.top = std::min(box.top, row.y);
        box.right = std::max(box.right, row.last + 1);
        box.bottom = std::max(box.bottom, row.y + 1);
    }
}

const SpanCache::Spans* SpanCache::Find(Kind kind, int width, int height, double halfWidth,
                                        std::span<const DevicePoint> points) {
    for (Entry& entry : entries_) {
        if (Matches(entry, kind, width, height, halfWidth, points)) {
            entry.lastUse = ++clock_;
            return &entry.spans;
        }
    }
    return nullptr;
}

std::size_t SpanCache::LeastRecentlyUsed() const {
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    return static_cast<std::size_t>(oldest - entries_.begin());
}

bool SpanCache::StoreReplacesUseAfter(std::uint64_t clock) const {
    // True when even the oldest entry was used after `clock`, so a store would overwrite something
    // in use since then. With last uses 5, 7 and 9, clock 4 gives true and clock 5 gives false.
    return entries_[LeastRecentlyUsed()].lastUse > clock;
}

SpanCache::Spans& SpanCache::Store(Kind kind, int width, int height, double halfWidth,
                                   std::span<const DevicePoint> points) {
    Entry& entry = entries_[LeastRecentlyUsed()];
    entry.held = true;
    entry.kind = kind;
    entry.width = width;
    entry.height = height;
    entry.halfWidth = halfWidth;
    entry.points.assign(points.begin(), points.end());
    // Clearing keeps the vector's capacity for the refill. The box still describes the former rows
    // until Bound runs.
    entry.spans.rows.clear();
    entry.spans.version = ++versions_;
    entry.lastUse = ++clock_;
    return entry.spans;
}
