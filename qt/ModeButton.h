// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// One of the mode buttons Option1(0) to Option1(2): a checkable push button that stays
// pressed in while its mode is selected, one exclusive choice of several. It looks and
// behaves as a QPushButton; assistive technology is told it is a radio button, checked
// while selected, which is what it is, rather than the toggle button or check box that a
// checkable push button passes for.
class ModeButton final : public QPushButton {
    Q_OBJECT

public:
    // A checkable button showing `caption`, a child of `parent`.
    ModeButton(const QString& caption, QWidget* parent);
};
