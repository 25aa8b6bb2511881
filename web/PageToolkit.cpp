// SPDX-License-Identifier: MIT
#include "web/PageToolkit.h"

namespace {

// The surface's colour before the first repaint, the page's window colour.
constexpr ColorRef kWindowColor = 0x00F0F0F0;

}  // namespace

// Members initialise in declaration order, so form_ receives this toolkit before image_ and
// context_ exist; drawing has to wait for Load.
PageToolkit::PageToolkit(Page& page, int ratio)
    : page_(page),
      image_(NewBackImage(kSurfaceWidth, kSurfaceHeight, ratio, ToCanvasPixel(kWindowColor))) {}

void PageToolkit::Load() { form_.Form_Load(); }

void PageToolkit::ClickModeButton(int index) {
    if (index < CreateFirstShape || index > MoveRotateScale) return;
    // Set before the handler runs, so that IsModeButtonSelected already answers for the new mode.
    selectedMode_ = index;
    form_.Option1_Click(static_cast<std::int16_t>(index));
}

void PageToolkit::ChangeRatio(int ratio) {
    // Assigns into the same object, so the reference held by context_ stays valid and later
    // painting uses the new ratio.
    image_ = WithRatio(image_, ratio);
    page_.ShowImage(image_);
}

void PageToolkit::ShowMainWindow() { page_.ShowWindow(); }

void PageToolkit::SetWindowTitle(std::string_view text) { page_.ShowTitle(text); }

bool PageToolkit::IsModeButtonSelected(int index) const { return index == selectedMode_; }

DeviceContext& PageToolkit::SurfaceContext() { return context_; }

SurfaceSize PageToolkit::SurfaceSizePixels() const {
    // Stays 265 by 241 at any ratio; at ratio 2 the image itself is 530 by 482.
    return {static_cast<float>(kSurfaceWidth), static_cast<float>(kSurfaceHeight)};
}

void PageToolkit::RefreshSurface() { page_.ShowImage(image_); }

void PageToolkit::ShowMessageBox(std::string_view text) { page_.OpenDialog(text); }
