// SPDX-License-Identifier: MIT
#include "bench/DragStepBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <random>
#include <string>

#include "qt/Application.h"
#include "qt/MainWindow.h"

using namespace shapes;

// Every heap allocation of the process is counted, so that a benchmark can report how
// many one drag step makes.
namespace {
// Times single drag steps by sending pointer events to a real main window, and counts heap
// allocations through a replaced global operator new. The window lives in one static holder that
// StartHeadlessWindow must fill before a drag is registered or verified, and that
// StopHeadlessWindow empties. StartDrag puts two fresh discs on the form and presses on the
// second; DragStep and VerifyDragSteps then send moves and release the button. The counter needs
// only relaxed order, because it is read as a difference and guards no other data.
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // operator new must return a non-null pointer even for size 0, where malloc may return null,
    // so one byte is asked for instead.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kPi = 3.141592653589793;

struct Headless {
    // QApplication keeps a reference to argc, so the count has to live as long as the application
    // does.
    int argc = 1;
    std::unique_ptr<QApplication> application;
    // Declared after the application, so that it would also be destroyed before it.
    std::unique_ptr<MainWindow> window;
};

Headless& App() {
    static Headless headless;
    return headless;
}

// A jagged disc of n vertices, finished as the editor finishes a shape.
Shape Disc(std::int32_t n, double cx, double cy, double r, std::int32_t fillColor) {
    // Seeded from n and the whole part of cx, so a disc has the same jags on every run, while the
    // two discs of a drag, whose centres differ, get different ones.
    std::mt19937 random(static_cast<unsigned>(n) * 7919u + static_cast<unsigned>(cx));
    std::uniform_real_distribution<double> factor(0.97, 1.03);
    Shape shape;
    for (std::int32_t k = 0; k < n; ++k) {
        const double angle = 2 * kPi * k / n;
        const double radius = r * factor(random);
        // Coordinates are rounded to multiples of 1/64, which a float holds exactly at the size of
        // a window: 100.01 becomes 6401 / 64 = 100.015625.
        shape.Vertices.push_back(
            {static_cast<float>(std::round((cx + radius * std::cos(angle)) * 64) / 64),
             static_cast<float>(std::round((cy + radius * std::sin(angle)) * 64) / 64)});
    }
    shape.VertexCount = n;
    shape.FillColor = fillColor;
    CenterShape(shape);
    UpdateBounds(shape);
    return shape;
}

enum Operation { kTranslate, kScale, kRotate };
constexpr const char* kOperationNames[] = {"Translate", "Scale", "Rotate"};

// The two pointer positions a drag alternates between, relative to the dragged shape's
// Position, and the Shift bits of the press.
struct DragPlan {
    std::int16_t shift;
    PointF press;
    PointF other;
};

DragPlan PlanFor(Operation operation) {
    switch (operation) {
        case kTranslate: return {0, {0, 0}, {1, 0}};
        // The pointer moves straight away from Position, from a distance of about 35.4 to 39.6, so
        // its direction stays the same and only the distance changes.
        case kScale: return {ShiftMask, {25, 25}, {28, 28}};
        // The pointer swings by atan(4 / 40), about 5.7 degrees, around Position.
        case kRotate: return {CtrlMask, {40, 0}, {40, 4}};
    }
    return {};
}

// Puts two discs of n vertices on the surface and presses inside the second, starting
// the drag; returns the two absolute pointer positions to alternate between.
std::pair<PointF, PointF> StartDrag(Operation operation, std::int32_t n) {
    MainWindow& window = *App().window;
    Form1& form = window.Form();
    const SurfaceSize size = window.SurfaceSizePixels();
    form.Shapes[0] = Disc(n, size.width * 0.38, size.height * 0.5, size.height * 0.36, 0x0000C0FF);
    form.Shapes[1] = Disc(n, size.width * 0.62, size.height * 0.5, size.height * 0.3, 0x00FF8040);
    const DragPlan plan = PlanFor(operation);
    // Taken before the press, so both pointer positions stay fixed while the drag moves the shape.
    const PointF p = form.Shapes[1].Position;
    const PointF press = AddPoints(p, plan.press);
    form.Picture1_MouseDown(LeftButton, plan.shift, press.x, press.y);
    return {press, AddPoints(p, plan.other)};
}

void DragStep(benchmark::State& state, Operation operation, std::int32_t n) {
    Form1& form = App().window->Form();
    const auto [press, other] = StartDrag(operation, n);
    // Without this check a press that missed the second disc would still yield a time, but for a
    // different operation.
    if (form.SelectedShape != 1) {
        state.SkipWithError("the press did not pick the second shape");
        return;
    }
    // The press was at `press`, so the first move goes to `other`; after that each move leads away
    // from the last position, and no step is timed with the pointer standing still.
    bool toOther = true;
    const long before = allocations.load();
    for (auto _ : state) {
        const PointF to = toOther ? other : press;
        form.Picture1_MouseMove(LeftButton, 0, to.x, to.y);
        toOther = !toOther;
    }
    // kAvgIterations divides the difference by the number of iterations: 3000 allocations over
    // 1000 steps are reported as 3.
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    // Ends the drag that StartDrag began, so that the next benchmark starts with the button up.
    form.Picture1_MouseUp(LeftButton, 0, press.x, press.y);
}

}  // namespace

void StartHeadlessWindow(char** argv) {
    Headless& app = App();
    if (app.application) {
        return;
    }
    // A platform chosen in the environment wins; the default has to be set before QApplication is
    // constructed, which is when Qt reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareApplication();
    app.application = std::make_unique<QApplication>(app.argc, argv);
    app.window = std::make_unique<MainWindow>();
    // Let the window system expose the window, as it is on a desktop: until then a
    // repaint paints nothing, and a step would not pay for showing its picture.
    QApplication::processEvents();
}

void StopHeadlessWindow() {
    Headless& app = App();
    // The window goes first, since a widget must not outlive its QApplication.
    app.window.reset();
    app.application.reset();
}

void RegisterDragStepBenchmarks() {
    for (const Operation operation : {kTranslate, kScale, kRotate}) {
        for (const std::int32_t n : {4, 64, 1024}) {
            const std::string name =
                std::string("drag/") + kOperationNames[operation] + "/" + std::to_string(n);
            // The benchmark runs long after these loops have ended, so the operation and n are
            // captured by value.
            benchmark::RegisterBenchmark(name.c_str(), [operation, n](benchmark::State& state) {
                DragStep(state, operation, n);
            })->Unit(benchmark::kMicrosecond);
        }
    }
}

bool VerifyDragSteps() {
    bool ok = true;
    Form1& form = App().window->Form();
    for (const Operation operation : {kTranslate, kScale, kRotate}) {
        for (const std::int32_t n : {4, 64, 1024}) {
            const auto [press, other] = StartDrag(operation, n);
            // A copy, because the move below changes the form's own shape, which `after` refers
            // to.
            const Shape before = form.Shapes[1];
            form.Picture1_MouseMove(LeftButton, 0, other.x, other.y);
            const Shape& after = form.Shapes[1];
            // A translation is looked for in Position, scaling and turning in the vertices.
            const bool changed = operation == kTranslate ? !(after.Position == before.Position)
                                                         : after.Vertices != before.Vertices;
            const QString title = App().window->windowTitle();
            if (form.SelectedShape != 1 || !changed ||
                (title != QString::fromUtf8("（交差）") &&
                 title != QString::fromUtf8("（交差していない）"))) {
                std::cerr << "drag " << kOperationNames[operation] << " n=" << n
                          << ": the step was not applied as planned\n";
                ok = false;
            }
            // Releases the button even after a failed check, so that the next combination starts
            // from its own press.
            form.Picture1_MouseUp(LeftButton, 0, other.x, other.y);
        }
    }
    return ok;
}
