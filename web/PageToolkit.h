// SPDX-License-Identifier: MIT
#pragma once

#include "editor/Form1.h"
#include "toolkit/Toolkit.h"
#include "web/BackImage.h"
#include "web/CanvasContext.h"
#include "web/Page.h"

// Form1's window on a web page: the toolkit the editor state works through, over the page's
// canvas, mode buttons and dialog. It keeps the mode selection and the back image; the
// page's script passes the controls' events in, translated as the Qt window translates its
// own (Button: left 1, right 2, middle 4, any other 8; Shift: Shift 1, Ctrl 2, Alt 4).
class PageToolkit final : public Toolkit {
public:
    // Surface size of Picture1, in surface pixels.
    static constexpr int kSurfaceWidth = 265;
    static constexpr int kSurfaceHeight = 241;

    // A window on `page`, which must outlive it, with its back image at `ratio` device pixels
    // per surface pixel (1 or more) and the third mode button selected. Nothing is drawn
    // until Load.
    PageToolkit(Page& page, int ratio);

    // Raises load: Form_Load builds the start-up scene, shows the window and draws it.
    void Load();

    // A click on mode button `index` (0 to 2): selects it and calls Option1_Click. Other
    // indices change nothing.
    void ClickModeButton(int index);

    // The screen's device pixel ratio changed: the back image follows, keeping its picture,
    // and is shown again.
    void ChangeRatio(int ratio);

    // The editor state and its handlers.
    Form1& Form() { return form_; }
    const BackImage& Image() const { return image_; }

    void ShowMainWindow() override;
    void SetWindowTitle(std::string_view text) override;
    bool IsModeButtonSelected(int index) const override;
    DeviceContext& SurfaceContext() override;
    SurfaceSize SurfaceSizePixels() const override;
    void RefreshSurface() override;
    void ShowMessageBox(std::string_view text) override;

private:
    Page& page_;
    Form1 form_{*this};
    int selectedMode_ = MoveRotateScale;
    BackImage image_;
    CanvasContext context_{image_};
};
