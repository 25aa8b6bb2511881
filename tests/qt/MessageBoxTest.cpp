// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "tests/qt/WindowFixture.h"

namespace {

// What the message box looked like while it was up.
struct SeenBox {
    bool seen = false;
    QString text;
    QString title;
    int buttons = 0;
    QMessageBox::StandardButtons standardButtons;
    Qt::WindowModality modality = Qt::NonModal;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Watches for the modal box, records it, runs `whileUp` and presses its OK button.
// Gives up after two seconds so that a box that never comes cannot hang the test.
void CloseBoxWhenItAppears(SeenBox& seen, std::function<void()> whileUp) {
    auto* timer = new QTimer(qApp);
    auto* elapsed = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, &seen, whileUp] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (++*elapsed < 200) return;
        } else {
            seen.seen = true;
            seen.text = box->text();
            seen.title = box->windowTitle();
            seen.buttons = static_cast<int>(box->buttons().size());
            seen.standardButtons = box->standardButtons();
            seen.modality = box->windowModality();
            seen.icon = box->icon();
            whileUp();
            box->button(QMessageBox::Ok)->click();
        }
        timer->stop();
        timer->deleteLater();
        delete elapsed;
    });
    timer->start(10);
}

TEST_F(WindowTest, DegenerateCornerShowsTheModalErrorBoxWithOneOk) {
    // (20, 20), (30, 20), then (25, 20) doubling back replaces (30, 20); (20, 20) again
    // replaces (25, 20), leaving two equal vertices. The next point more than 4 pixels
    // away gives a corner of zero length, which the box reports.
    driver.ClickMode(0);
    for (const QPointF at : {QPointF(20, 20), QPointF(30, 20), QPointF(25, 20), QPointF(20, 20)}) {
        driver.Click(at);
    }
    ASSERT_EQ(Form().Shapes[0].VertexCount, 2);

    SeenBox seen;
    // A press on the surface while the box is up must not reach the editor.
    CloseBoxWhenItAppears(seen, [this] { driver.Click({200, 200}); });
    driver.Click({30, 30});

    ASSERT_TRUE(seen.seen) << "no modal box appeared";
    EXPECT_EQ(seen.text, QStringLiteral("エラー"));
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.standardButtons, QMessageBox::Ok);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    ExpectSameFloat(Form().LastPointer.x, 30.0f);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(seen.title.isEmpty()) << "the toolkit's default title applies";
    // The press still ends with a repaint.
    EXPECT_EQ(Title(), Apart);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ExpectBrushesCleanedUp();
}

TEST_F(WindowTest, StartUpShowsNoBox) {
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Title(), Intersecting);
}

}  // namespace
