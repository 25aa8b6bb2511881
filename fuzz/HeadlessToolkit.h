// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <string>
#include <string_view>

#include "editor/Form1.h"
#include "qt/ImageContext.h"
#include "toolkit/Toolkit.h"

// The window's side of Form1 without a window: the real Qt image context over a back
// image of Picture1's size, mode buttons as plain state that a click sets, and the title,
// refreshes and messages recorded. The message box returns at once, as if the user had
// dismissed it, so an input can raise it any number of times.
class HeadlessToolkit final : public Toolkit {
public:
    static constexpr int kWidth = 265;
    static constexpr int kHeight = 241;

    HeadlessToolkit() { image_.fill(0xFFFFFFFF); }

    int selectedMode = MoveRotateScale;
    std::string title;
    int refreshes = 0;
    int messages = 0;

    void ShowMainWindow() override {}
    void SetWindowTitle(std::string_view text) override { title = text; }
    bool IsModeButtonSelected(int index) const override { return index == selectedMode; }
    DeviceContext& SurfaceContext() override { return context_; }
    SurfaceSize SurfaceSizePixels() const override { return {kWidth, kHeight}; }
    void RefreshSurface() override { ++refreshes; }
    void ShowMessageBox(std::string_view) override { ++messages; }

    const QImage& Image() const { return image_; }
    const DeviceContext& Context() const { return context_; }

private:
    QImage image_{kWidth, kHeight, QImage::Format_RGB32};
    ImageContext context_{image_};
};
