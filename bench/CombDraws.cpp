// SPDX-License-Identifier: MIT
// Interlocked combs and spikes at any angle.
#include <algorithm>
#include <cmath>

#include "bench/OutlineDraws.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kWidth = 4000;    // pixels along the spine, at most
constexpr double kLeastPitch = 4;  // pixels

struct Tooth {
    double left;
    double right;
    double tip;  // its far end, as a height above the spine's inner side
};

// A comb whose spine lies below y = 0 with its teeth standing up from it, in pitches:
// `spine` thick, the back edge from the last tooth's right to the first tooth's left,
// with the vertices that n leaves over (up to 3) on a slight outward bow of the back.
Outline Comb(std::int32_t n, const std::vector<Tooth>& teeth, double spine) {
    Outline comb;
    const double left = teeth.front().left;
    const double right = teeth.back().right;
    comb.push_back({left, -spine});
    comb.push_back({left, teeth.front().tip});
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        if (i > 0) {
            comb.push_back({teeth[i].left, 0});
            comb.push_back({teeth[i].left, teeth[i].tip});
        }
        comb.push_back({teeth[i].right, teeth[i].tip});
        if (i + 1 < teeth.size()) comb.push_back({teeth[i].right, 0});
    }
    comb.push_back({right, -spine});
    const auto extra = static_cast<std::int32_t>(n) - static_cast<std::int32_t>(comb.size());
    for (std::int32_t k = extra; k >= 1; --k) {
        const double t = static_cast<double>(k) / (extra + 1);
        const double bow = spine * 0.2 * std::sin(kPi * t);
        comb.push_back({left + (right - left) * t, -spine - bow});
    }
    return comb;
}

// The pair with teeth of `lengthLow` to `lengthHigh` pitches (log-uniform).
OutlinePair DrawInterlocked(std::int32_t n, double lengthLow, double lengthHigh, Draw& draw) {
    const std::int32_t count = std::max<std::int32_t>(1, (n - 4) / 4 + 1);
    const double widthA = Uniform(draw, 0.15, 0.4);
    const double widthB = Uniform(draw, 0.15, 0.4);
    const double clearance = (1 - widthA - widthB) / 2;
    const double length = LogUniform(draw, lengthLow, lengthHigh);
    const double spread = Uniform(draw, 0, 0.5);  // of the tooth lengths
    const double spineA = Uniform(draw, 0.5, 2);
    const double spineB = Uniform(draw, 0.5, 2);
    const double lift = Uniform(draw, 0.05, 1);  // of b's tips above a's spine
    const bool crossing = Chance(draw, 0.25);
    // Only a tooth between two of a's teeth stands over a's spine.
    const std::int32_t pushed = UniformInteger(draw, 0, std::max(0, count - 2));

    std::vector<Tooth> a, b;
    for (std::int32_t i = 0; i < count; ++i) {
        a.push_back({i + 0.0, i + widthA, length * (1 - spread * Uniform(draw, 0, 1))});
    }
    // Comb b in a's frame: spine above length + lift, teeth hanging down to `lift` above
    // a's spine (into it, for the pushed tooth of a crossing pair); built upright as a
    // comb and then mirrored.
    const double top = length + lift;
    for (std::int32_t i = 0; i < count; ++i) {
        const double left = i + widthA + clearance;
        const double bottom = crossing && i == pushed ? -spineA * Uniform(draw, 0.1, 0.9)
                                                      : lift * Uniform(draw, 0.5, 1);
        b.push_back({left, left + widthB, top - bottom});
    }
    OutlinePair pair{Comb(n, a, spineA), Comb(n, b, spineB)};
    for (Point2& p : pair.b) p.y = top - p.y;

    const double pitch = std::max(kLeastPitch, kWidth / count);
    for (Outline* outline : {&pair.a, &pair.b}) {
        for (Point2& p : *outline) p = {p.x * pitch, p.y * pitch};
    }
    const double angle = Uniform(draw, 0, kPi);
    const Point2 centre = PairCentre(pair);
    return {Turned(pair.a, angle, centre), Turned(pair.b, angle, centre)};
}

}  // namespace

OutlinePair DrawCombs(std::int32_t n, Draw& draw) { return DrawInterlocked(n, 0.25, 4, draw); }

OutlinePair DrawSpikes(std::int32_t n, Draw& draw) { return DrawInterlocked(n, 4, 128, draw); }
