// SPDX-License-Identifier: MIT
#include "qt/MainWindow.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QShortcut>

#include "qt/ModeButton.h"
#include "qt/SurfaceWidget.h"

namespace {

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Client area and control layout, in pixels.
constexpr QSize ClientSize(504, 256);
constexpr QRect Picture1Box(8, 8, 265, 241);
constexpr QSize ButtonSize(137, 25);
// The buttons stand 32 pixels apart, 25 of height and 7 of gap. The third ends at 72 + 25 = 97,
// and the same gap leads to the label at 104.
constexpr std::array<QPoint, 3> ButtonOrigins = {QPoint(288, 8), QPoint(288, 40), QPoint(288, 72)};
constexpr QRect Label1Box(288, 104, 185, 137);

// The frame that shows when Picture1 has the focus: in the margin around it, clear of its
// own pixels, which are the back image alone.
constexpr QRect FocusFrameBox = Picture1Box.adjusted(-3, -3, 3, 3);
constexpr int FocusFrameWidth = 2;

// What a control does, a line a sentence: its tooltip, and, the lines run together, its
// description for assistive technology.
QString Tooltip(const char* lines) { return QString::fromUtf8(lines); }
QString Description(const char* lines) { return QString::fromUtf8(lines).remove(u'\n'); }

constexpr const char* Picture1Help =
    "2つの図形を表示します。\n"
    "図形作成のモードでは、クリックで頂点を入力します。輪郭は自動的に閉じます。\n"
    "「移動・回転・拡大縮小」のモードでは、ドラッグで図形を操作します。";

struct ButtonText {
    const char* caption;
    const char* help;  // see Tooltip and Description
};
constexpr std::array<ButtonText, 3> ButtonTexts = {{
    {"1つ目の図形作成",
     "クリックで1つ目の図形の頂点を入力します。\n"
     "クリックするたびに頂点が1つ加わり、輪郭は最後の頂点から最初の頂点へ自動的に閉じます。\n"
     "別のモードを選ぶと、図形が完成します。\n"
     "このモードを選んでから最初のクリックで、図形は一から作り直しになります。"},
    {"2つ目の図形作成",
     "クリックで2つ目の図形の頂点を入力します。\n"
     "クリックするたびに頂点が1つ加わり、輪郭は最後の頂点から最初の頂点へ自動的に閉じます。\n"
     "別のモードを選ぶと、図形が完成します。\n"
     "このモードを選んでから最初のクリックで、図形は一から作り直しになります。"},
    {"移動・回転・拡大縮小",
     "ドラッグで図形を移動・回転・拡大縮小します。\n"
     "このモードを選ぶと、作成中の図形が完成します。"},
}};

// The mode selected when the window opens.
constexpr int InitialMode = MoveRotateScale;

}  // namespace

MainWindow::MainWindow() : QWidget(nullptr) {
    // The methods that reach the surface and the mode buttons dereference pointers set here, so
    // the controls are created before the form loads and may call back.
    CreateControls();
    form_.Form_Load();
}

// The controls have this window as their parent, so the QWidget base deletes them, after this
// class's own members are gone.
MainWindow::~MainWindow() = default;

void MainWindow::CreateControls() {
    // A fixed, single frame: the user can neither resize nor maximise the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    setWindowTitle(QStringLiteral("図形の交差判定"));

    picture1_ = new SurfaceWidget(form_, Picture1Box.size(), this);
    picture1_->move(Picture1Box.topLeft());
    picture1_->setFocusPolicy(Qt::StrongFocus);
    picture1_->setAccessibleName(QStringLiteral("描画領域"));
    picture1_->setToolTip(Tooltip(Picture1Help));
    picture1_->setAccessibleDescription(Description(Picture1Help));
    // The window repaints the focus frame around the surface as it gains or loses focus.
    picture1_->installEventFilter(this);

    CreateModeButtons();
    CreateHelpLabel();
    CreateShortcuts();

    setTabOrder(picture1_, option1_[0]);
    setTabOrder(option1_[0], option1_[1]);
    setTabOrder(option1_[1], option1_[2]);
    setTabOrder(option1_[2], label1_);
}

void MainWindow::CreateModeButtons() {
    option1Group_ = new QButtonGroup(this);
    option1Group_->setExclusive(true);
    for (int index = 0; index < static_cast<int>(option1_.size()); ++index) {
        auto* button = new ModeButton(QString::fromUtf8(ButtonTexts[index].caption), this);
        button->setGeometry(QRect(ButtonOrigins[index], ButtonSize));
        button->setAccessibleName(button->text());
        button->setToolTip(Tooltip(ButtonTexts[index].help));
        button->setAccessibleDescription(Description(ButtonTexts[index].help));
        option1Group_->addButton(button, index);
        option1_[index] = button;
    }
    option1_[InitialMode]->setChecked(true);
    // A click on the button already selected is a click too, as the group reports it.
    connect(option1Group_, &QButtonGroup::idClicked, this,
            [this](int index) { form_.Option1_Click(static_cast<std::int16_t>(index)); });
}

void MainWindow::CreateHelpLabel() {
    label1_ = new QLabel(QStringLiteral("通常 － 並行移動\n"
                                        "Ctrl押しながら － 回転\n"
                                        "Shift押しながら － 拡大縮小"),
                         this);
    label1_->setGeometry(Label1Box);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setWordWrap(true);
    // No accessible name: a screen reader then reads the label's own three lines.
    label1_->setAccessibleDescription(QStringLiteral("ドラッグ中の修飾キーと操作の対応"));
}

// The platform's standard keys for quitting and for closing a window close the window,
// which ends the program; so do Ctrl+Q and Ctrl+W, the keys of Linux desktops, on a platform
// whose standard keys are others (Qt's offscreen platform follows Windows). Each key gets one
// shortcut: two shortcuts on one key would be ambiguous, and neither would fire.
void MainWindow::CreateShortcuts() {
    QList<QKeySequence> keys = {QKeySequence(Qt::CTRL | Qt::Key_Q),
                                QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence::StandardKey key : {QKeySequence::Quit, QKeySequence::Close}) {
        for (const QKeySequence& binding : QKeySequence::keyBindings(key)) {
            if (!keys.contains(binding)) keys.append(binding);
        }
    }
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture1_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        update(FocusFrameBox);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent*) {
    if (!picture1_->hasFocus()) {
        return;
    }
    QPainter painter(this);
    // The four sides as whole pixels inside FocusFrameBox, so no pen straddles its edge.
    const QRect box = FocusFrameBox;
    const int width = FocusFrameWidth;
    const QColor colour = palette().color(QPalette::Highlight);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.top(), width, box.height()), colour);
    painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), colour);
}

// Needs an index within `option1_`, unlike IsModeButtonSelected, which answers false for one
// outside it.
QAbstractButton& MainWindow::Option1(int index) const { return *option1_.at(index); }

void MainWindow::ShowMainWindow() { show(); }

// Every repaint sets the title, nearly always to the text it already shows; comparing the
// UTF-8 text first spares a conversion per drag step.
void MainWindow::SetWindowTitle(std::string_view text) {
    // The second comparison catches a title set by other means, such as the one from
    // CreateControls; the cached text alone would then wrongly skip the update.
    if (text == shownTitle_ && windowTitle() == shownTitleText_) {
        return;
    }
    // Copied, since the viewed characters may not outlive the call.
    shownTitle_.assign(text);
    shownTitleText_ = FromUtf8(text);
    setWindowTitle(shownTitleText_);
}

bool MainWindow::IsModeButtonSelected(int index) const {
    if (index < 0 || index >= static_cast<int>(option1_.size())) {
        return false;
    }
    return option1_[index]->isChecked();
}

DeviceContext& MainWindow::SurfaceContext() { return picture1_->Context(); }

SurfaceSize MainWindow::SurfaceSizePixels() const { return picture1_->Size(); }

void MainWindow::RefreshSurface() { picture1_->Refresh(); }

void MainWindow::ShowMessageBox(std::string_view text) {
    // No title: the toolkit shows its default, the application's name.
    QMessageBox box(QMessageBox::NoIcon, QString(), FromUtf8(text), QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    // Blocks in a nested event loop until the box is dismissed, so the window can still be
    // repainted, and its methods called, before this returns.
    box.exec();
}
