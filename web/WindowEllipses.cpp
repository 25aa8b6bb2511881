// SPDX-License-Identifier: MIT
#include "web/WindowEllipses.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "raster/PixelRaster.h"
#include "web/EllipseMarksText.h"

namespace {

// The table's marks for the brush and the pen; any other character ('.') is untouched.
constexpr char kBrushMark = 'o';
constexpr char kPenMark = '#';

// The lines of `text` one at a time, without their line ends.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}
    bool Next(std::string_view& line) {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return true;
    }

private:
    std::string_view rest_;
};

// The integers of a header line "ellipse <width> <height> ratio <ratio>"; false for any
// other line.
bool ReadHeader(std::string_view line, int& boxWidth, int& boxHeight, int& ratio) {
    constexpr std::string_view kWord = "ellipse ";
    if (!line.starts_with(kWord)) return false;
    const char* at = line.data() + kWord.size();
    const char* end = line.data() + line.size();
    auto [afterWidth, e1] = std::from_chars(at, end, boxWidth);
    if (e1 != std::errc() || afterWidth == end) return false;
    auto [afterHeight, e2] = std::from_chars(afterWidth + 1, end, boxHeight);
    constexpr std::string_view kRatio = " ratio ";
    if (e2 != std::errc() || std::string_view(afterHeight, end).substr(0, kRatio.size()) != kRatio) {
        return false;
    }
    return std::from_chars(afterHeight + kRatio.size(), end, ratio).ec == std::errc();
}

EllipseStamp::Mark MarkOf(char c) {
    if (c == kBrushMark) return EllipseStamp::Brush;
    if (c == kPenMark) return EllipseStamp::Pen;
    return EllipseStamp::Untouched;
}

}  // namespace

WindowEllipses::WindowEllipses(std::string_view table) {
    Lines lines(table);
    std::string_view line;
    int boxWidth = 0, boxHeight = 0, ratio = 0;
    while (lines.Next(line)) {
        if (!ReadHeader(line, boxWidth, boxHeight, ratio)) continue;
        // The picture spans the box at the ratio, one line of marks per pixel row.
        const int width = boxWidth * ratio;
        const int height = boxHeight * ratio;
        std::vector<std::uint8_t> marks(static_cast<std::size_t>(width) * height,
                                        EllipseStamp::Untouched);
        for (int y = 0; y < height && lines.Next(line); ++y) {
            const int columns = std::min(width, static_cast<int>(line.size()));
            for (int x = 0; x < columns; ++x) {
                marks[static_cast<std::size_t>(y) * width + x] = MarkOf(line[x]);
            }
        }
        kept_.push_back({boxWidth, boxHeight, ratio, StampFromMarks(width, height, marks)});
    }
}

const EllipseStamp* WindowEllipses::Find(int boxWidth, int boxHeight, int ratio) const {
    for (const Kept& kept : kept_) {
        if (kept.boxWidth == boxWidth && kept.boxHeight == boxHeight && kept.ratio == ratio) {
            return &kept.stamp;
        }
    }
    return nullptr;
}

const WindowEllipses& TheWindowEllipses() {
    static const WindowEllipses ellipses(kEllipseMarksText);
    return ellipses;
}

EllipseStamp TracedEllipse(int boxWidth, int boxHeight, int ratio) {
    const int width = boxWidth * ratio;
    const int height = boxHeight * ratio;
    // Marks are painted as pixel values 0, 1 and 2 and read back as such.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height,
                                      EllipseStamp::Untouched);
    const PixelTarget target{pixels.data(), width, height, width};
    const double centreX = 0.5 * width;
    const double centreY = 0.5 * height;
    const double radiusX = 0.5 * (boxWidth - 1) * ratio;
    const double radiusY = 0.5 * (boxHeight - 1) * ratio;
    // 2 pi taken to the digits the rest of the system uses.
    constexpr double kFullTurn = 6.283185307;
    const int segments = std::max(16, 2 * (width + height));
    std::vector<DevicePoint> outline(static_cast<std::size_t>(segments));
    for (int k = 0; k < segments; ++k) {
        const double angle = kFullTurn * k / segments;
        outline[static_cast<std::size_t>(k)] = {centreX + radiusX * std::cos(angle),
                                                centreY + radiusY * std::sin(angle)};
    }
    EvenOddFiller filler;
    filler.Fill(target, outline, EllipseStamp::Brush);
    PaintPen(target, outline, true, 0.5 * ratio, EllipseStamp::Pen);
    std::vector<std::uint8_t> marks(pixels.begin(), pixels.end());
    return StampFromMarks(width, height, marks);
}
