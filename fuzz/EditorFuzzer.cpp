// SPDX-License-Identifier: MIT
// Bytes to a stream of user events replayed into Form1 over a headless surface that paints
// with the real Qt image context: mode clicks, presses, moves and releases with any
// button and modifier bits, at coordinates from the surface out to +-1e30, and bursts of
// moves that drag a shape steadily or geometrically away. After every event the editor
// must hold together:
//  - each VertexCount within its stored vertices, SelectedShape in {-1, 0, 1},
//    DragOperation in {0, 1, 2}, EntryCount 0 or the count of the shape being entered;
//  - every coordinate finite, and every absolute vertex and Position within twice the
//    editable range (the range plus any rounding of re-centring);
//  - the title one of the two verdicts, and after a repaint the verdict of the shapes;
//  - the device context holding what it held before (no live brush, the stock brush
//    selected), and the picture made of the scene's four colours only;
//  - each handler doing only what it may: a press repaints once, a release and a mode
//    click never, a move either applies one step to the dragged shape and repaints, or
//    changes nothing at all.
// At the end, the picture must be the one a fresh surface paints of the scene last shown.

#include <QGuiApplication>
#include <QImage>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/EditableRange.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeadlessToolkit.h"

using namespace shapes;

namespace {

constexpr int kMostEvents = 2000;
constexpr float kFarthest = 1e30f;
constexpr const char* kIntersectTitle = "（交差）";
constexpr const char* kApartTitle = "（交差していない）";

// The scene's colours as the image holds them (0xAARRGGBB): background, pen and marker
// black, the two fills.
constexpr std::array<QRgb, 4> kSceneColours = {0xFFCFCFCF, 0xFF000000, 0xFFFFCFCF, 0xFFCFCFFF};

float Clamped(double v) {
    if (!(v <= kFarthest)) return kFarthest;  // NaN too
    if (v < -kFarthest) return -kFarthest;
    return static_cast<float>(v);
}

struct Pointer {
    std::int16_t button = 0;
    std::int16_t shift = 0;
    PointF at;
};

class EventSource {
public:
    EventSource(FuzzInput& in, const Form1& form) : in_(in), form_(form) {}

    std::int16_t Button() {
        constexpr std::int16_t kCommon[] = {LeftButton, 0, RightButton, MiddleButton, 8, 3, 5, 16};
        const std::uint8_t b = in_.Byte();
        return b < 192 ? kCommon[b % 8] : in_.I16();
    }

    std::int16_t Shift() {
        const std::uint8_t s = in_.Byte();
        return s < 192 ? static_cast<std::int16_t>(s % 8) : in_.I16();
    }

    // A pointer position: on the surface, near a shape, a jump from the last pointer
    // position, on a dead-zone edge or the range's edge off a shape's Position, or any
    // float bits (held to +-1e30).
    PointF At() {
        const std::uint8_t selector = in_.Byte();
        if (selector < 80) {
            const float x = in_.Byte() * (HeadlessToolkit::kWidth / 255.0f) + in_.Byte() / 256.0f;
            return {x, in_.Byte() * (HeadlessToolkit::kHeight / 255.0f) + in_.Byte() / 256.0f};
        }
        if (selector < 144) return NearShape(form_.Shapes[selector % 2]);
        if (selector < 176) {
            constexpr double kScales[] = {1, 1.0 / 16, 5, 100, 1e4, 1e6, 1e8, 1e20};
            const double scale = kScales[in_.Byte() % 8];
            const double dx = in_.I8() * scale;
            return {Clamped(form_.LastPointer.x + dx),
                    Clamped(form_.LastPointer.y + in_.I8() * scale)};
        }
        if (selector < 224) {
            constexpr double kOffsets[] = {0,    4.99,        -4.99, 5,    -5,   5.01,        20,
                                           -20,  1e3,         -1e3,  1e5,  5e7,  9.9999992e7, 1e8,
                                           -1e8, 1.0000001e8, 1e9,   1e12, 1e20, -1e30};
            const PointF& base = form_.Shapes[selector % 2].Position;
            const double dx = kOffsets[in_.Byte() % std::size(kOffsets)];
            return {Clamped(base.x + dx),
                    Clamped(base.y + kOffsets[in_.Byte() % std::size(kOffsets)])};
        }
        const float x = Clamped(in_.FloatBits());
        return {x, Clamped(in_.FloatBits())};
    }

    Pointer Event() {
        Pointer pointer;
        pointer.button = Button();
        pointer.shift = Shift();
        pointer.at = At();
        return pointer;
    }

private:
    PointF NearShape(const Shape& shape) {
        PointF base = shape.Position;
        const std::int32_t n = UsedVertexCount(shape);
        const std::uint8_t which = in_.Byte();
        if (n > 0 && which % 2 == 1) base = AbsoluteVertex(shape, (which / 2) % n);
        const double dx = in_.I8() / 4.0;
        return {Clamped(base.x + dx), Clamped(base.y + in_.I8() / 4.0)};
    }

    FuzzInput& in_;
    const Form1& form_;
};

bool Same(const Shape& a, const Shape& b) {
    return a.Vertices == b.Vertices && a.Position == b.Position && a.VertexCount == b.VertexCount &&
           a.FillColor == b.FillColor;
}

bool Finite(const PointF& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void CheckShape(const Shape& shape) {
    FUZZ_CHECK(shape.VertexCount >= 0 &&
               static_cast<std::size_t>(shape.VertexCount) <= shape.Vertices.size());
    FUZZ_CHECK(Finite(shape.Position) && Finite(shape.BoundsMin) && Finite(shape.BoundsMax));
    for (const PointF& v : shape.Vertices) FUZZ_CHECK(Finite(v));
    const double reach = 2 * kEditableRange;
    FUZZ_CHECK(std::fabs(shape.Position.x) <= reach && std::fabs(shape.Position.y) <= reach);
    for (std::int32_t i = 0; i < shape.VertexCount; ++i) {
        const PointF& v = shape.Vertices[static_cast<std::size_t>(i)];
        FUZZ_CHECK(std::fabs(double{shape.Position.x} + v.x) <= reach);
        FUZZ_CHECK(std::fabs(double{shape.Position.y} + v.y) <= reach);
    }
}

// Left out of the coverage hooks: its comparisons say nothing about the editor's paths,
// and tracing 64 000 of them per repaint would slow the fuzzer tenfold.
__attribute__((no_sanitize("coverage"))) void CheckPicture(const QImage& image) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            FUZZ_CHECK(pixel == kSceneColours[0] || pixel == kSceneColours[1] ||
                       pixel == kSceneColours[2] || pixel == kSceneColours[3]);
        }
    }
}

const char* Verdict(const Form1& form) {
    return ShapesIntersect(form.Shapes[0], form.Shapes[1]) ? kIntersectTitle : kApartTitle;
}

// What must hold after any event.
void CheckState(const Form1& form, const HeadlessToolkit& toolkit) {
    CheckShape(form.Shapes[0]);
    CheckShape(form.Shapes[1]);
    FUZZ_CHECK(form.SelectedShape >= -1 && form.SelectedShape <= 1);
    FUZZ_CHECK(form.DragOperation >= Translate && form.DragOperation <= Rotate);
    FUZZ_CHECK(toolkit.title == kIntersectTitle || toolkit.title == kApartTitle);
    FUZZ_CHECK(LiveBrushCount() == 0);
    FUZZ_CHECK(toolkit.Context().SelectedObject() == toolkit.Context().StockBrush());
    if (toolkit.selectedMode != MoveRotateScale && form.EntryCount != 0) {
        FUZZ_CHECK(form.EntryCount ==
                   form.Shapes[static_cast<std::size_t>(toolkit.selectedMode)].VertexCount);
    }
}

struct Replay {
    HeadlessToolkit toolkit;
    Form1 form{toolkit};
    // The scene as last painted, and the mode it was painted in.
    std::array<Shape, 2> shown{};
    int shownMode = MoveRotateScale;

    void Repainted(bool checkPicture = true) {
        FUZZ_CHECK(toolkit.title == Verdict(form));
        if (checkPicture) CheckPicture(toolkit.Image());
        shown = form.Shapes;
        shownMode = toolkit.selectedMode;
    }

    void ModeClick(std::int16_t index) {
        const int refreshes = toolkit.refreshes;
        toolkit.selectedMode = index;
        form.Option1_Click(index);
        FUZZ_CHECK(toolkit.refreshes == refreshes);
        FUZZ_CHECK(form.EntryCount == 0);
    }

    void Press(const Pointer& p) {
        const Form1 before = Snapshot();
        const int refreshes = toolkit.refreshes;
        form.Picture1_MouseDown(p.button, p.shift, p.at.x, p.at.y);
        FUZZ_CHECK(toolkit.refreshes == refreshes + 1);
        FUZZ_CHECK(form.LastPointer == p.at);
        if (toolkit.selectedMode == MoveRotateScale) {
            const int picked = PointInShape(p.at, form.Shapes[1])   ? 1
                               : PointInShape(p.at, form.Shapes[0]) ? 0
                                                                    : -1;
            FUZZ_CHECK(form.SelectedShape == picked);
            FUZZ_CHECK(form.DragOperation == (p.shift == ShiftMask  ? Scale
                                              : p.shift == CtrlMask ? Rotate
                                                                    : Translate));
            FUZZ_CHECK(Same(form.Shapes[0], before.Shapes[0]) &&
                       Same(form.Shapes[1], before.Shapes[1]));
        } else {
            FUZZ_CHECK(form.SelectedShape == before.SelectedShape);
            FUZZ_CHECK(form.DragOperation == before.DragOperation);
            const std::size_t other = toolkit.selectedMode == CreateFirstShape ? 1 : 0;
            FUZZ_CHECK(Same(form.Shapes[other], before.Shapes[other]));
            if (!WithinEditableRange(p.at))
                FUZZ_CHECK(Same(form.Shapes[1 - other], before.Shapes[1 - other]));
        }
        Repainted();
    }

    void Move(const Pointer& p, bool checkPicture = true) {
        const Form1 before = Snapshot();
        const int refreshes = toolkit.refreshes;
        form.Picture1_MouseMove(p.button, p.shift, p.at.x, p.at.y);
        FUZZ_CHECK(form.CurrentPointer == p.at);
        FUZZ_CHECK(form.SelectedShape == before.SelectedShape);
        if (toolkit.refreshes == refreshes) {
            // Refused or not a drag: nothing changes and the next step starts where the
            // last applied one ended.
            FUZZ_CHECK(form.LastPointer == before.LastPointer);
            FUZZ_CHECK(Same(form.Shapes[0], before.Shapes[0]) &&
                       Same(form.Shapes[1], before.Shapes[1]));
            return;
        }
        FUZZ_CHECK(toolkit.refreshes == refreshes + 1);
        FUZZ_CHECK(toolkit.selectedMode == MoveRotateScale && p.button != 0 &&
                   form.SelectedShape != -1);
        FUZZ_CHECK(form.LastPointer == p.at);
        const auto dragged = static_cast<std::size_t>(form.SelectedShape);
        FUZZ_CHECK(Same(form.Shapes[1 - dragged], before.Shapes[1 - dragged]));
        FUZZ_CHECK(form.Shapes[dragged].VertexCount == before.Shapes[dragged].VertexCount);
        Repainted(checkPicture);
    }

    void Release(const Pointer& p) {
        const Form1 before = Snapshot();
        const int refreshes = toolkit.refreshes;
        form.Picture1_MouseUp(p.button, p.shift, p.at.x, p.at.y);
        FUZZ_CHECK(toolkit.refreshes == refreshes);
        FUZZ_CHECK(Same(form.Shapes[0], before.Shapes[0]) &&
                   Same(form.Shapes[1], before.Shapes[1]));
        FUZZ_CHECK(form.SelectedShape ==
                   (toolkit.selectedMode == MoveRotateScale ? -1 : before.SelectedShape));
    }

    // The editor state only; the copy's toolkit reference still points at ours and is
    // never used.
    Form1 Snapshot() const { return form; }
};

// A run of moves with one button set: a fixed step, or a geometric series about the
// Position of the dragged shape (or of the first shape when none is dragged), growing
// or shrinking by up to 16 times per move. The picture is checked once, at the end: the
// check costs as much as a repaint, and a run is where most repaints happen.
void Burst(FuzzInput& in, EventSource& source, Replay& replay) {
    const int moves = in.Byte() % 32 + 1;
    Pointer pointer;
    pointer.button = source.Button();
    pointer.shift = source.Shift();
    const std::uint8_t kind = in.Byte();
    const PointF start = replay.form.LastPointer;
    const PointF& centre = replay.form.Shapes[replay.form.SelectedShape == 1 ? 1 : 0].Position;
    const double stepX = in.I8() * (kind % 4 == 0   ? 1.0
                                    : kind % 4 == 1 ? 37.0
                                    : kind % 4 == 2 ? 1e4
                                                    : 1e6);
    const double stepY = in.I8() * (kind % 4 == 0   ? 1.0
                                    : kind % 4 == 1 ? 37.0
                                    : kind % 4 == 2 ? 1e4
                                                    : 1e6);
    const double factor = kind < 128 ? 1.0 + in.Byte() / 16.0 : 1.0 / (1.0 + in.Byte() / 16.0);
    double x = start.x;
    double y = start.y;
    for (int i = 0; i < moves; ++i) {
        if (kind % 8 < 4) {
            x += stepX;
            y += stepY;
        } else {
            x = centre.x + (x - centre.x) * factor;
            y = centre.y + (y - centre.y) * factor;
        }
        pointer.at = {Clamped(x), Clamped(y)};
        replay.Move(pointer, i == moves - 1);
        CheckState(replay.form, replay.toolkit);
    }
}

// The picture that frame after frame left is the one a fresh surface paints of the scene
// last shown: painting each frame only where it differs from the one before loses nothing.
void CheckAgainstFreshRepaint(const Replay& replay) {
    Replay fresh;
    fresh.toolkit.selectedMode = replay.shownMode;
    fresh.form.Shapes = replay.shown;
    fresh.form.DrawObjects();
    FUZZ_CHECK(fresh.toolkit.Image() == replay.toolkit.Image());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image context needs no window, but the toolkit is set up as the tests set it
    // up: headless, on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    Replay replay;
    replay.form.Form_Load();
    CheckState(replay.form, replay.toolkit);
    replay.Repainted();

    EventSource source(in, replay.form);
    for (int event = 0; event < kMostEvents && !in.Empty(); ++event) {
        const std::uint8_t kind = in.Byte() % 8;
        switch (kind) {
            case 0: replay.ModeClick(static_cast<std::int16_t>(in.Byte() % 3)); break;
            case 1:
            case 2: replay.Press(source.Event()); break;
            case 3:
            case 4: replay.Move(source.Event()); break;
            case 5: replay.Release(source.Event()); break;
            default: Burst(in, source, replay); break;
        }
        CheckState(replay.form, replay.toolkit);
    }
    CheckAgainstFreshRepaint(replay);
    return 0;
}
