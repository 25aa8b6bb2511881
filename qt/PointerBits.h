// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>
#include <cstdint>

// The `Button` bit set of the pointer handlers for the buttons Qt reports: left 1,
// right 2, middle 4. Any other button (back, forward, ...) is reported as 8, so that a
// drag with it still counts as a drag with a button held.
std::int16_t ButtonBits(Qt::MouseButtons buttons);

// The `Shift` bit set of the pointer handlers: Shift 1, Ctrl 2, Alt 4. Other
// modifiers (Meta, keypad) are left out.
std::int16_t ShiftBits(Qt::KeyboardModifiers modifiers);
