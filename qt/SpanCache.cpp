/*
 * Reuses row spans through a fixed set of entries, matched on kind, target size, pen half width
 * and exact points. After a miss in Find, the caller fills the list that Store hands out and then
 * calls Bound, as Store leaves the previous path's box in place. Hits and stores draw stamps from
 * one clock, and the lowest stamp picks the entry that Store overwrites.
 */
#include "qt/SpanCache.h"

#include <algorithm>

bool SpanCache::Matches(const Entry& entry, Kind kind, int width, int height, double halfWidth,
                        std::span<const DevicePoint> points) const {
    // The sizes must be compared before std::equal, which reads as many stored points as `points`
    // has.
    return entry.held && entry.kind == kind && entry.width == width && entry.height == height &&
           entry.halfWidth == halfWidth && entry.points.size() == points.size() &&
           std::equal(
               points.begin(), points.end(), entry.points.begin(),
               [](const DevicePoint& a, const DevicePoint& b) { return a.x == b.x && a.y == b.y; });
}

// In locals, which the compiler may keep in registers: stores into the box could alias
// the spans it reads.
void SpanCache::Spans::Bound() {
    box = {};
    if (rows.empty()) return;
    int firstColumn = rows.front().first;
    int lastColumn = rows.front().last;
    int firstRow = rows.front().y;
    int lastRow = rows.front().y;
    for (const RowSpan& row : rows) {
        firstColumn = std::min(firstColumn, row.first);
        lastColumn = std::max(lastColumn, row.last);
        firstRow = std::min(firstRow, row.y);
        lastRow = std::max(lastRow, row.y);
    }
    // Spans include their last column, but the box ends one past it: a single row 4 with columns 2
    // to 5 gives {2, 4, 6, 5}.
    box = {firstColumn, firstRow, lastColumn + 1, lastRow + 1};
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
    // Entries not yet stored keep stamp 0, below every stamp handed out, so they are filled before
    // any held path is dropped.
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    return static_cast<std::size_t>(oldest - entries_.begin());
}

bool SpanCache::StoreReplacesUseAfter(std::uint64_t clock) const {
    // The oldest stamp exceeds `clock` only when every entry has been used since then.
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
    entry.spans.rows.clear();
    entry.spans.version = ++versions_;
    entry.lastUse = ++clock_;
    return entry.spans;
}
