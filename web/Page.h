// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "web/BackImage.h"

// What the page toolkit needs of the web page around it: the document and its controls,
// reached through the page's script. Texts are UTF-8.
class Page {
public:
    virtual ~Page() = default;

    // Shows the window's controls, hidden until the start-up scene is drawn.
    virtual void ShowWindow() = 0;

    // The document's title, and the title line shown on the page, read exactly `text`.
    virtual void ShowTitle(std::string_view text) = 0;

    // Copies `image` to the canvas now, one canvas pixel per image pixel.
    virtual void ShowImage(const BackImage& image) = 0;

    // Opens the modal dialog with `text` and one OK button and returns once it is dismissed,
    // where the browser can suspend the module meanwhile (JSPI); elsewhere it returns at
    // once, and the open dialog keeps every event from the controls until it is dismissed.
    virtual void OpenDialog(std::string_view text) = 0;
};
