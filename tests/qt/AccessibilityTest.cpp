// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>

#include "tests/qt/WindowFixture.h"

namespace {

QAccessibleInterface& Accessible(QWidget& widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&widget);
    EXPECT_NE(interface, nullptr);
    return *interface;
}

struct ModeButtonCase {
    const char* name;
    int index;
    const char* caption;
};
void PrintTo(const ModeButtonCase& c, std::ostream* os) { *os << c.name; }

class ModeButtonAnnounced : public WindowTest,
                            public ::testing::WithParamInterface<ModeButtonCase> {};

// A screen reader is told "radio button", with the caption, the description and whether it
// is the selected one: one exclusive choice, as the buttons are.
TEST_P(ModeButtonAnnounced, AsARadioButton) {
    const ModeButtonCase& c = GetParam();
    QAccessibleInterface& button = Accessible(window->Option1(c.index));
    EXPECT_EQ(button.role(), QAccessible::RadioButton);
    EXPECT_EQ(button.text(QAccessible::Name), QString::fromUtf8(c.caption));
    EXPECT_EQ(button.text(QAccessible::Description),
              window->Option1(c.index).accessibleDescription());
    EXPECT_TRUE(button.state().checkable);
    EXPECT_EQ(bool(button.state().checked), c.index == 2)
        << "the third mode is selected at start-up";
    EXPECT_TRUE(button.state().focusable);
}

// Assistive technology selects a mode by the radio button's action, with the same effect
// as a click: the button is selected and the others are not.
TEST_P(ModeButtonAnnounced, IsSelectedByItsAction) {
    const int index = GetParam().index;
    QAccessibleInterface& button = Accessible(window->Option1(index));
    QAccessibleActionInterface* actions = button.actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    Form().EntryCount = 2;
    actions->doAction(QAccessibleActionInterface::toggleAction());
    for (int other = 0; other < 3; ++other) {
        SCOPED_TRACE(other);
        EXPECT_EQ(window->IsModeButtonSelected(other), other == index);
        EXPECT_EQ(bool(Accessible(window->Option1(other)).state().checked), other == index);
    }
    EXPECT_EQ(Form().EntryCount, 0) << "the action goes through Option1_Click";
}

INSTANTIATE_TEST_SUITE_P(Form1, ModeButtonAnnounced,
                         ::testing::Values(ModeButtonCase{"Option1_0", 0, "1つ目の図形作成"},
                                           ModeButtonCase{"Option1_1", 1, "2つ目の図形作成"},
                                           ModeButtonCase{"Option1_2", 2, "移動・回転・拡大縮小"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The help label is read as what it says: its accessible name is its own three lines.
TEST_F(WindowTest, HelpLabelIsReadAsItsText) {
    QAccessibleInterface& label = Accessible(window->Label1());
    EXPECT_EQ(label.role(), QAccessible::StaticText);
    EXPECT_EQ(label.text(QAccessible::Name), window->Label1().text());
    EXPECT_FALSE(label.text(QAccessible::Description).isEmpty());
}

TEST_F(WindowTest, SurfaceHasANameAndADescription) {
    QAccessibleInterface& surface = Accessible(window->Picture1());
    EXPECT_FALSE(surface.text(QAccessible::Name).isEmpty());
    EXPECT_EQ(surface.text(QAccessible::Description), window->Picture1().accessibleDescription());
    EXPECT_TRUE(surface.state().focusable);
}

}  // namespace
