#include "SpanCache.h"

#include <algorithm>

bool SpanCache::Matches(const Entry& entry, Kind kind, int width, int height, double halfWidth,
                        std::span<const DevicePoint> points) const {
    return entry.held && entry.kind == kind && entry.width == width && entry.height == height &&
           entry.halfWidth == halfWidth && entry.points.size() == points.size() &&
           std::equal(
               points.begin(), points.end(), entry.points.begin(),
               [](const DevicePoint& a, const DevicePoint& b) { return a.x == b.x && a.y == b.y; });
}

void SpanCache::Spans::Bound() {
    box = {};
    for (const RowSpan& row : rows) {
        box.Add({row.first, row.y, row.last + 1, row.y + 1});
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

SpanCache::Spans& SpanCache::Store(Kind kind, int width, int height, double halfWidth,
                                   std::span<const DevicePoint> points) {
    Entry& entry =
        *std::min_element(entries_.begin(), entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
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
