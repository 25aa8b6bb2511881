// SPDX-License-Identifier: MIT
// The Qt image context with pixel coordinates far off the surface: out to the editor's
// 1e8 range, and out to the int32 ends that NearestPixel clamps to. Qt rasterises only
// within +-32767 and clips anything larger in floating point first; these tests check
// that the pixels on the surface are still exactly where the GDI pixel rules put them,
// for slanted edges (where a clipping or rounding error would show) and self-crossing
// outlines, and that primitives lying wholly off the surface paint nothing.
//
// The oracle follows ImageContext's rules: integer point (x, y) names the pixel whose
// centre the path runs through, so pixel (px, py) is
//  - pen (black) when its integer point lies within half a pixel of the outline,
//  - brush when it lies inside the outline by the even-odd rule and not on the pen,
//  - untouched otherwise.
// Distances within kUndecided of half a pixel are left undecided: there Qt's curve
// approximation of the round pen ends and its fixed-point rasteriser may go either way.

#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "qt/ImageContext.h"

namespace {

constexpr int kWidth = 265;  // the editor's surface
constexpr int kHeight = 241;
constexpr QRgb kBackground = 0xFFCFCFCF;
constexpr ColorRef kBrush = 0x00CFCFFF;  // the first shape's light red
constexpr QRgb kBrushPixel = 0xFFFFCFCF;
constexpr QRgb kPenPixel = 0xFF000000;
constexpr long double kUndecided = 0.05L;
constexpr int kFar = 100'000'000;  // the editor's editable range

// Products of int32 differences need 65 bits.
__extension__ typedef __int128 Wide;

enum class Expect { Background, Brush, Pen, Undecided };

// Squared distance from p to the closed segment ab, from exact integer products.
long double SquaredDistance(GdiPoint p, GdiPoint a, GdiPoint b) {
    const Wide abx = Wide{b.x} - a.x;
    const Wide aby = Wide{b.y} - a.y;
    const Wide apx = Wide{p.x} - a.x;
    const Wide apy = Wide{p.y} - a.y;
    const Wide along = apx * abx + apy * aby;
    const Wide length2 = abx * abx + aby * aby;
    if (along <= 0 || length2 == 0) {
        return static_cast<long double>(apx * apx + apy * apy);
    }
    if (along >= length2) {
        const Wide bpx = Wide{p.x} - b.x;
        const Wide bpy = Wide{p.y} - b.y;
        return static_cast<long double>(bpx * bpx + bpy * bpy);
    }
    const auto cross = static_cast<long double>(abx * apy - aby * apx);
    return cross * cross / static_cast<long double>(length2);
}

// Even-odd inside test of point p against the closed outline, exact.
bool InsideEvenOdd(GdiPoint p, const std::vector<GdiPoint>& outline) {
    bool inside = false;
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        const GdiPoint a = outline[k];
        const GdiPoint b = outline[(k + 1) % n];
        if ((a.y > p.y) == (b.y > p.y)) continue;
        // The edge crosses the horizontal line through p; is the crossing right of p?
        const Wide side =
            (Wide{b.x} - a.x) * (Wide{p.y} - a.y) - (Wide{p.x} - a.x) * (Wide{b.y} - a.y);
        if ((side > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

// What pixel (px, py) must show for the polygon or polyline through `points`.
Expect Oracle(int px, int py, const std::vector<GdiPoint>& points, bool closed) {
    const GdiPoint p{px, py};
    long double nearest = INFINITY;
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t k = 0; k < segments; ++k) {
        nearest = std::min(nearest, SquaredDistance(p, points[k], points[(k + 1) % points.size()]));
    }
    const long double low = 0.5L - kUndecided;
    const long double high = 0.5L + kUndecided;
    if (nearest < low * low) return Expect::Pen;
    if (nearest <= high * high) return Expect::Undecided;
    return closed && InsideEvenOdd(p, points) ? Expect::Brush : Expect::Background;
}

struct FarOutline {
    const char* name;
    std::vector<GdiPoint> points;
    bool reachesSurface;  // some pixel on the surface is painted
};

void PrintTo(const FarOutline& row, std::ostream* out) { *out << row.name; }

QImage Surface() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// Compares every decided pixel of `image` with the oracle; returns how many of each
// kind were seen, reporting the first few mismatches.
struct Tally {
    int brush = 0;
    int pen = 0;
    int mismatches = 0;
};

Tally Compare(const QImage& image, const std::vector<GdiPoint>& points, bool closed) {
    Tally tally;
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            const Expect expect = Oracle(px, py, points, closed);
            if (expect == Expect::Undecided) continue;
            const QRgb want = expect == Expect::Pen     ? kPenPixel
                              : expect == Expect::Brush ? kBrushPixel
                                                        : kBackground;
            const QRgb got = image.pixel(px, py);
            tally.brush += expect == Expect::Brush;
            tally.pen += expect == Expect::Pen;
            if (got != want && ++tally.mismatches <= 5) {
                ADD_FAILURE() << "pixel (" << px << ", " << py << ") is " << std::hex << got
                              << ", should be " << want << std::dec;
            }
        }
    }
    return tally;
}

class FarOutlines : public testing::TestWithParam<FarOutline> {};

TEST_P(FarOutlines, PolygonPaintsTheSurfacePixelsTheRulesGive) {
    const FarOutline& row = GetParam();
    QImage image = Surface();
    ImageContext dc(image);
    dc.Paint(PolygonPaint{row.points, kBrush});
    const Tally tally = Compare(image, row.points, true);
    EXPECT_EQ(tally.mismatches, 0);
    EXPECT_EQ(tally.brush + tally.pen > 0, row.reachesSurface);
}

TEST_P(FarOutlines, PolylinePaintsTheSurfacePixelsTheRulesGive) {
    const FarOutline& row = GetParam();
    std::vector<GdiPoint> closedList = row.points;
    closedList.push_back(row.points.front());  // as the editor closes an outline
    QImage image = Surface();
    ImageContext dc(image);
    dc.Paint(PolylinePaint{closedList});
    const Tally tally = Compare(image, closedList, false);
    EXPECT_EQ(tally.mismatches, 0);
    EXPECT_EQ(tally.brush, 0);
    EXPECT_EQ(tally.pen > 0, row.reachesSurface);
}

// A point at parameter t of the line through `through` with direction (dx, dy), rounded.
GdiPoint Along(GdiPoint through, double dx, double dy, double t) {
    return {static_cast<std::int32_t>(std::lround(through.x + t * dx)),
            static_cast<std::int32_t>(std::lround(through.y + t * dy))};
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FarOutlines,
    testing::Values(
        // A half plane whose slanted edge crosses the whole surface.
        FarOutline{"SlantedHalfPlane",
                   {{-kFar, -36'999'880}, {kFar, 37'000'243}, {kFar, kFar}, {-kFar, kFar}},
                   true},
        // A needle 20 pixels wide, its ends 1e8 away on either side.
        FarOutline{"NeedleAcrossTheSurface",
                   {{-kFar, -30'000'000}, {kFar, 30'000'260}, {kFar, 30'000'300}},
                   true},
        // A spike from inside the surface out to the far corner, at a slant.
        FarOutline{"SpikeToTheFarCorner", {{100, 100}, {kFar, kFar - 12'345}, {120, 140}}, true},
        // A wedge from the far upper left corner, 100 pixels wide where it crosses.
        FarOutline{"WedgeFromTheFarCorner",
                   {{-kFar, -kFar}, {kFar, kFar + 100}, {kFar, kFar - 100}},
                   true},
        // A bow tie whose crossing lies on the surface: even-odd fills both wings.
        FarOutline{"BowTieCrossingOnTheSurface",
                   {Along({130, 120}, 1, 1.01, -kFar), Along({130, 120}, 1, 1.01, kFar),
                    Along({130, 120}, 1, -0.97, kFar), Along({130, 120}, 1, -0.97, -kFar)},
                   true},
        // The int32 ends NearestPixel clamps to, with an edge of slope 0.1 between them.
        FarOutline{"Int32EndsSlantedEdge",
                   {{INT_MIN, 120 - 214'748'365},
                    {INT_MAX, 120 + 214'748'365},
                    {INT_MAX, INT_MAX},
                    {INT_MIN, INT_MAX}},
                   true},
        // Wholly off the surface: right of it, above it, and round it without touching.
        FarOutline{"FarRight", {{kFar, 10}, {kFar + 50, 10}, {kFar + 25, 60}}, false},
        FarOutline{
            "FarAboveAtTheInt32End", {{0, INT_MIN}, {265, INT_MIN}, {100, INT_MIN + 9}}, false},
        FarOutline{"FrameRoundTheSurface",
                   {{-kFar, -kFar},
                    {kFar, -kFar},
                    {kFar, kFar},
                    {-kFar, kFar},
                    {-kFar, -kFar},
                    {-10, -10},
                    {-10, kHeight + 10},
                    {kWidth + 10, kHeight + 10},
                    {kWidth + 10, -10},
                    {-10, -10}},
                   false}),
    [](const testing::TestParamInfo<FarOutline>& info) { return std::string(info.param.name); });

// Marker boxes the editor could hand over for a point far off the surface, clamped or
// not: none of them may paint a pixel.
TEST(FarEllipses, MarkersOffTheSurfacePaintNothing) {
    const struct {
        const char* name;
        int left, top, right, bottom;
    } boxes[] = {
        {"FarRight", kFar - 3, 100, kFar + 3, 106},
        {"FarLeft", -kFar - 3, 100, -kFar + 3, 106},
        {"FarBelow", 100, kFar - 2, 104, kFar + 2},
        {"FarDiagonal", -kFar - 2, -kFar - 2, -kFar + 2, -kFar + 2},
        {"ClampedToTheUpperEnd", INT_MAX, 100, INT_MAX, 106},
        {"ClampedToTheLowerEnd", INT_MIN, INT_MIN, INT_MIN + 4, INT_MIN + 4},
        {"InvertedAtTheEnd", INT_MAX - 2, 100, INT_MAX - 8, 94},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        QImage image = Surface();
        ImageContext dc(image);
        dc.Paint(EllipsePaint{box.left, box.top, box.right, box.bottom, kBrush});
        EXPECT_EQ(image, Surface());
    }
}

// The largest box there is: its rim lies 2^31 pixels out, so the surface is deep inside
// and takes the brush everywhere, with no pen pixel.
TEST(FarEllipses, TheInt32BoxFillsTheWholeSurface) {
    QImage image = Surface();
    ImageContext dc(image);
    dc.Paint(EllipsePaint{INT_MIN, INT_MIN, INT_MAX, INT_MAX, kBrush});
    QImage filled = Surface();
    filled.fill(kBrushPixel);
    EXPECT_EQ(image, filled);
}

}  // namespace
