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

    // Opens the modal dialog with `text` and one OK button. Returns at once: a page cannot
    // wait for the user, but while the dialog is open it keeps every event from the
    // window's controls, so nothing reaches the editor until it is dismissed.
    virtual void OpenDialog(std::string_view text) = 0;
};
