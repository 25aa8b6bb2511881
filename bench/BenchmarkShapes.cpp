#include "bench/BenchmarkShapes.h"

#include <cmath>
#include <random>
#include <vector>

using namespace shapes;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadius = 256;

float Snap(double v) { return static_cast<float>(std::round(v * 64) / 64); }

Shape FromVertices(std::vector<PointF> vertices) {
    Shape shape;
    shape.VertexCount = static_cast<std::int32_t>(vertices.size());
    shape.Vertices = std::move(vertices);
    UpdateBounds(shape);
    return shape;
}

// n vertices at evenly spaced angles around (cx, cy), each at radius r times a random
// factor in [1 - jitter, 1 + jitter]. Star-shaped about the centre, hence simple.
Shape JaggedDisc(std::int32_t n, double cx, double cy, double r, double jitter,
                 std::mt19937& random) {
    std::uniform_real_distribution<double> factor(1 - jitter, 1 + jitter);
    std::vector<PointF> vertices;
    for (std::int32_t k = 0; k < n; ++k) {
        const double angle = 2 * kPi * k / n;
        const double radius = r * factor(random);
        vertices.push_back(
            {Snap(cx + radius * std::cos(angle)), Snap(cy + radius * std::sin(angle))});
    }
    return FromVertices(std::move(vertices));
}

// A comb of n / 4 teeth on a pitch of 16 pixels, its spine 8 pixels thick. With
// `down`, the spine lies along y 0 to 8 and the teeth hang down to about y 72; otherwise
// the comb is mirrored to a spine along y 104 to 112 with teeth up to about y 40, and
// shifted half a pitch, so that its teeth stand in the other comb's gaps, 1 to 2 pixels
// from their neighbours and never reaching the other spine.
Shape Comb(std::int32_t n, bool down, std::mt19937& random) {
    const std::int32_t teeth = n / 4;
    constexpr double kPitch = 16;
    constexpr double kWidth = 6;
    constexpr double kSpine = 8;
    constexpr double kLength = 64;
    constexpr double kHeight = 112;
    std::uniform_real_distribution<double> side(-0.5, 0.5);
    std::uniform_real_distribution<double> length(-8, 8);
    const double offset = down ? 0 : kPitch / 2;
    std::vector<double> left, right, tip;
    for (std::int32_t i = 0; i < teeth; ++i) {
        left.push_back(offset + i * kPitch + side(random));
        right.push_back(offset + i * kPitch + kWidth + side(random));
        tip.push_back(kSpine + kLength + length(random));
    }
    const auto y = [down](double depth) { return Snap(down ? depth : kHeight - depth); };
    const auto x = [](double v) { return Snap(v); };
    std::vector<PointF> v;
    v.push_back({x(left[0]), y(0)});
    v.push_back({x(right[teeth - 1]), y(0)});
    for (std::int32_t i = teeth - 1; i >= 0; --i) {
        if (i < teeth - 1) v.push_back({x(right[i]), y(kSpine)});
        v.push_back({x(right[i]), y(tip[i])});
        v.push_back({x(left[i]), y(tip[i])});
        if (i > 0) v.push_back({x(left[i]), y(kSpine)});
    }
    return FromVertices(std::move(v));
}

// Two concave darts: the second's tip sits in the first's notch.
std::pair<Shape, Shape> Darts() {
    return {FromVertices({{0, 0}, {64, 32}, {0, 64}, {24, 32}}),
            FromVertices({{12, 32}, {-48, 8}, {-24, 32}, {-48, 56}})};
}

}  // namespace

std::string_view SituationName(Situation situation) {
    switch (situation) {
        case Situation::Crossing: return "crossing";
        case Situation::Contained: return "contained";
        case Situation::Interlocked: return "interlocked";
        case Situation::Apart: return "apart";
    }
    return "?";
}

bool ExpectedVerdict(Situation situation) {
    return situation == Situation::Crossing || situation == Situation::Contained;
}

std::pair<Shape, Shape> MakeShapePair(Situation situation, std::int32_t n) {
    std::mt19937 random(20241222u + static_cast<unsigned>(n));
    switch (situation) {
        case Situation::Crossing: {
            Shape a = JaggedDisc(n, 0, 0, kRadius, 0.03, random);
            return {std::move(a), JaggedDisc(n, kRadius, kRadius / 4, kRadius, 0.03, random)};
        }
        case Situation::Contained: {
            Shape a = JaggedDisc(n, 0, 0, kRadius, 0.03, random);
            return {std::move(a), JaggedDisc(n, kRadius / 8, 0, 0.4 * kRadius, 0.03, random)};
        }
        case Situation::Interlocked: {
            if (n == 4) return Darts();
            Shape a = Comb(n, true, random);
            return {std::move(a), Comb(n, false, random)};
        }
        case Situation::Apart: {
            Shape a = JaggedDisc(n, 0, 0, kRadius, 0.03, random);
            return {std::move(a), JaggedDisc(n, 3 * kRadius, kRadius / 4, kRadius, 0.03, random)};
        }
    }
    return {};
}
