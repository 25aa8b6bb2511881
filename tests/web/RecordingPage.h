// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "web/Page.h"

// A page that keeps what the toolkit asked of it, for tests of the page toolkit.
struct RecordingPage final : Page {
    int windowsShown = 0;
    std::vector<std::string> titles;
    std::vector<std::string> dialogs;
    int imagesShown = 0;
    BackImage lastImage;

    void ShowWindow() override { ++windowsShown; }
    void ShowTitle(std::string_view text) override { titles.emplace_back(text); }
    void ShowImage(const BackImage& image) override {
        ++imagesShown;
        lastImage = image;
    }
    void OpenDialog(std::string_view text) override { dialogs.emplace_back(text); }
};
