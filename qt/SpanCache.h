#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "raster/PixelRaster.h"

// The row spans of the paths rasterised most recently, each with what it was computed
// from. A repaint draws most paths again unchanged: each outline right after its fill
// pass drew the same outline, the shape that stayed put while the other moved, and the
// surface's border. Those are painted from their spans, which give the same pixels as
// rasterising them anew. The storage is kept, so that once it has grown to fit, looking
// up and storing allocate nothing.
class SpanCache {
public:
    // What a path's spans are of: its pen, open or closed, or its even-odd fill.
    enum class Kind : std::uint8_t { OpenPen, ClosedPen, Fill };

    // The spans of one path, and the box of pixels they cover once Bound has been called. `version`
    // tells apart the paths that one list has held in turn: it is new at every Store.
    struct Spans {
        std::vector<RowSpan> rows;
        std::uint64_t version = 0;
        PixelBox box;

        void Bound();
    };

    // The spans of `points` as `kind` on a target of width x height with the given pen
    // half width (0 for a fill), or nullptr when they are not held. A hit counts as a use.
    const Spans* Find(Kind kind, int width, int height, double halfWidth,
                      std::span<const DevicePoint> points);

    // An empty list to collect the spans of that path into (then Bound), held under its
    // key until it is the least recently used and gives way to another.
    Spans& Store(Kind kind, int width, int height, double halfWidth,
                 std::span<const DevicePoint> points);

    // Counts the uses: Find's hits and Store's entries each take the next value.
    std::uint64_t Clock() const { return clock_; }

    // Whether the next Store would take the place of spans found or stored after `clock`,
    // which a caller still holding those spans must not let happen.
    bool StoreReplacesUseAfter(std::uint64_t clock) const;

private:
    struct Entry {
        bool held = false;
        Kind kind = Kind::Fill;
        int width = 0;
        int height = 0;
        double halfWidth = 0.0;
        std::vector<DevicePoint> points;
        Spans spans;
        std::uint64_t lastUse = 0;
    };

    std::size_t LeastRecentlyUsed() const;
    bool Matches(const Entry& entry, Kind kind, int width, int height, double halfWidth,
                 std::span<const DevicePoint> points) const;

    // A repaint of two shapes looks up six paths: the border, and each shape's fill, pen
    // and outline, the last two the same.
    static constexpr std::size_t Capacity = 6;

    std::array<Entry, Capacity> entries_;
    std::uint64_t clock_ = 0;
    std::uint64_t versions_ = 0;
};
