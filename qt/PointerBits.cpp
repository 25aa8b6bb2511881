// SPDX-License-Identifier: MIT
#include "qt/PointerBits.h"

#include "editor/Form1.h"

namespace {
constexpr std::int16_t OtherButtons = 8;
}

// Held buttons combine by OR: left and right together give 1 | 2 = 3, and none gives 0.
std::int16_t ButtonBits(Qt::MouseButtons buttons) {
    std::int16_t bits = 0;
    if (buttons & Qt::LeftButton) {
        bits |= LeftButton;
    }
    if (buttons & Qt::RightButton) {
        bits |= RightButton;
    }
    if (buttons & Qt::MiddleButton) {
        bits |= MiddleButton;
    }
    // Masking off the three named buttons leaves the others, which share one bit however many are
    // held: left with back and forward gives 1 | 8 = 9.
    if (buttons & ~Qt::MouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) {
        bits |= OtherButtons;
    }
    return bits;
}

std::int16_t ShiftBits(Qt::KeyboardModifiers modifiers) {
    std::int16_t bits = 0;
    if (modifiers & Qt::ShiftModifier) {
        bits |= ShiftMask;
    }
    if (modifiers & Qt::ControlModifier) {
        bits |= CtrlMask;
    }
    if (modifiers & Qt::AltModifier) {
        bits |= AltMask;
    }
    return bits;
}
