// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "toolkit/Gdi.h"

// Width and height of the drawing surface in pixels.
struct SurfaceSize {
    float width = 0.0f;
    float height = 0.0f;
};

// What the main window needs of the window toolkit. Texts are UTF-8. Everything runs
// on the window's one thread; no call here processes other events, except that the
// message box waits, modally, for the user.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Makes the main window visible, modeless and without an owner; returns at once.
    virtual void ShowMainWindow() = 0;

    // The title bar shows exactly `text`.
    virtual void SetWindowTitle(std::string_view text) = 0;

    // Whether mode button `index` (0 to 2) is selected; exactly one always is.
    virtual bool IsModeButtonSelected(int index) const = 0;

    // The device context of the drawing surface's persistent back image. Every call
    // returns the same context, so a brush selected through one call stays selected.
    virtual DeviceContext& SurfaceContext() = 0;

    // Size of the drawing area in pixels.
    virtual SurfaceSize SurfaceSizePixels() const = 0;

    // Copies the back image to the screen now.
    virtual void RefreshSurface() = 0;

    // Shows `text` in a modal box with one OK button and the toolkit's default title;
    // returns once the user has dismissed it.
    virtual void ShowMessageBox(std::string_view text) = 0;
};
