// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QKeySequence>
#include <QTest>
#include <QWindow>

#include "tests/qt/WindowFixture.h"

namespace {

// The window, shown and active, as the user has it when pressing a key: shortcuts of a
// window answer only while it is the active one.
class WindowKeys : public WindowTest {
protected:
    void SetUp() override {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Presses `keys` (one combination) through the window system's event path.
    void Press(const QKeyCombination& keys) {
        QTest::keyClick(window->windowHandle(), keys.key(), keys.keyboardModifiers());
    }
};

struct CloseKeyCase {
    const char* name;
    QKeyCombination keys;
};
void PrintTo(const CloseKeyCase& c, std::ostream* os) { *os << c.name; }

class CloseKey : public WindowKeys, public ::testing::WithParamInterface<CloseKeyCase> {};

TEST_P(CloseKey, ClosesTheWindow) {
    ASSERT_TRUE(window->isVisible());
    Press(GetParam().keys);
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Linux, CloseKey,
    ::testing::Values(CloseKeyCase{"CtrlQ", QKeyCombination(Qt::ControlModifier, Qt::Key_Q)},
                      CloseKeyCase{"CtrlW", QKeyCombination(Qt::ControlModifier, Qt::Key_W)}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the platform gives as its keys for quitting and for closing a window (the
// offscreen platform of the tests follows Windows' keys).
TEST_F(WindowKeys, EveryStandardQuitAndCloseKeyClosesTheWindow) {
    for (const QKeySequence::StandardKey key : {QKeySequence::Quit, QKeySequence::Close}) {
        for (const QKeySequence& binding : QKeySequence::keyBindings(key)) {
            SCOPED_TRACE(binding.toString().toStdString());
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            Press(binding[0]);
            EXPECT_FALSE(window->isVisible());
        }
    }
}

// Keys that are no shortcut of the window leave it open: Q alone, and Ctrl with a letter
// that the platform gives no window command.
TEST_F(WindowKeys, OtherKeysLeaveTheWindowOpen) {
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Q), QKeyCombination(Qt::Key_W),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_E)}) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        Press(keys);
        EXPECT_TRUE(window->isVisible());
    }
}

// Tab walks from the surface to the mode buttons, and Space selects the one with the focus
// as a click would: the mode changes and entry starts afresh.
TEST_F(WindowKeys, TabThenSpaceSelectsAModeButton) {
    window->Picture1().setFocus(Qt::OtherFocusReason);
    Form().EntryCount = 2;
    Press(QKeyCombination(Qt::Key_Tab));
    ASSERT_TRUE(window->Option1(0).hasFocus());
    Press(QKeyCombination(Qt::Key_Space));
    EXPECT_TRUE(window->IsModeButtonSelected(0));
    EXPECT_FALSE(window->IsModeButtonSelected(2));
    EXPECT_EQ(Form().EntryCount, 0);
}

}  // namespace
