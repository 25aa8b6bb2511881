// SPDX-License-Identifier: MIT
// The WebAssembly module's face to the page's script (page/main.js): the functions it
// exports, which pass the controls' events in, and the functions of the script it imports,
// which reach the document. The module is a reactor: the script calls _initialize once,
// then page_load, then the event functions, one at a time.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "web/Page.h"
#include "web/PageToolkit.h"

#define PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(name)))
#define PAGE_EXPORT(name) __attribute__((export_name(name)))

extern "C" {
// The script's side; texts and pixels are passed as addresses into the module's memory.
PAGE_IMPORT("show_window") void PageShowWindow();
PAGE_IMPORT("show_title") void PageShowTitle(const char* text, std::size_t length);
PAGE_IMPORT("show_image")
void PageShowImage(const std::uint32_t* pixels, int width, int height, int ratio);
PAGE_IMPORT("open_dialog") void PageOpenDialog(const char* text, std::size_t length);
}

namespace {

class ScriptPage final : public Page {
public:
    void ShowWindow() override { PageShowWindow(); }
    void ShowTitle(std::string_view text) override { PageShowTitle(text.data(), text.size()); }
    void ShowImage(const BackImage& image) override {
        PageShowImage(image.pixels.data(), image.width, image.height, image.ratio);
    }
    void OpenDialog(std::string_view text) override { PageOpenDialog(text.data(), text.size()); }
};

ScriptPage thePage;
std::unique_ptr<PageToolkit> theWindow;

}  // namespace

extern "C" {

// Creates the window with its back image at `ratio` and raises load. A second call starts
// afresh.
PAGE_EXPORT("page_load") void PageLoad(int ratio) {
    theWindow = std::make_unique<PageToolkit>(thePage, ratio);
    theWindow->Load();
}

// The calls below do nothing before page_load.

PAGE_EXPORT("page_ratio_changed") void PageRatioChanged(int ratio) {
    if (theWindow) theWindow->ChangeRatio(ratio);
}

PAGE_EXPORT("page_mode_clicked") void PageModeClicked(int index) {
    if (theWindow) theWindow->ClickModeButton(index);
}

PAGE_EXPORT("page_mouse_down") void PageMouseDown(int button, int shift, float x, float y) {
    if (theWindow) {
        theWindow->Form().Picture1_MouseDown(static_cast<std::int16_t>(button),
                                             static_cast<std::int16_t>(shift), x, y);
    }
}

PAGE_EXPORT("page_mouse_move") void PageMouseMove(int button, int shift, float x, float y) {
    if (theWindow) {
        theWindow->Form().Picture1_MouseMove(static_cast<std::int16_t>(button),
                                             static_cast<std::int16_t>(shift), x, y);
    }
}

PAGE_EXPORT("page_mouse_up") void PageMouseUp(int button, int shift, float x, float y) {
    if (theWindow) {
        theWindow->Form().Picture1_MouseUp(static_cast<std::int16_t>(button),
                                           static_cast<std::int16_t>(shift), x, y);
    }
}

}  // extern "C"
