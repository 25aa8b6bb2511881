// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include "tests/qt/WindowFixture.h"

namespace {

struct ToolTipCase {
    const char* name;
    int button;  // Option1 index, or -1 for Picture1
};
void PrintTo(const ToolTipCase& c, std::ostream* os) { *os << c.name; }

class ControlToolTip : public WindowTest, public ::testing::WithParamInterface<ToolTipCase> {
protected:
    QWidget& Control() {
        if (GetParam().button < 0) return window->Picture1();
        return window->Option1(GetParam().button);
    }
};

// Resting the pointer on the control shows its tooltip: the help event that the window
// system's hover raises brings it up, with the control's text.
TEST_P(ControlToolTip, ShowsWhenThePointerRests) {
    QWidget& control = Control();
    ASSERT_FALSE(control.toolTip().isEmpty());
    const QPoint at(10, 10);
    QHelpEvent hover(QEvent::ToolTip, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), control.toolTip());
    QToolTip::hideText();
}

// A line a sentence in the tooltip; the same sentences in one run for a screen reader.
TEST_P(ControlToolTip, SaysWhatTheDescriptionSays) {
    QWidget& control = Control();
    QString joined = control.toolTip();
    joined.remove(u'\n');
    EXPECT_EQ(joined, control.accessibleDescription());
    for (const QString& line : control.toolTip().split(u'\n')) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(line.endsWith(u'。'));
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, ControlToolTip,
                         ::testing::Values(ToolTipCase{"Picture1", -1}, ToolTipCase{"Option1_0", 0},
                                           ToolTipCase{"Option1_1", 1},
                                           ToolTipCase{"Option1_2", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The help label keeps to its three lines and gets no tooltip of its own.
TEST_F(WindowTest, HelpLabelHasNoToolTip) { EXPECT_TRUE(window->Label1().toolTip().isEmpty()); }

}  // namespace
