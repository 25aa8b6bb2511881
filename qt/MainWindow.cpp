// SPDX-License-Identifier: MIT
#include "qt/MainWindow.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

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

struct ButtonText {
    const char* caption;
    const char* description;
};
// Rows follow the order of `ButtonOrigins`, and the index is also the button's id in the group and
// the number the form receives on a click. Reordering one table alone would pair a caption with
// the wrong mode.
constexpr std::array<ButtonText, 3> ButtonTexts = {{
    {"1つ目の図形作成", "クリックで1つ目の図形の頂点を入力します"},
    {"2つ目の図形作成", "クリックで2つ目の図形の頂点を入力します"},
    {"移動・回転・拡大縮小", "ドラッグで図形を移動・回転・拡大縮小します"},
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
    // The surface takes keyboard focus both by Tab and by a click.
    picture1_->setFocusPolicy(Qt::StrongFocus);
    picture1_->setAccessibleName(QStringLiteral("描画領域"));
    picture1_->setAccessibleDescription(QStringLiteral(
        "2つの図形を表示します。クリックで頂点を入力し、ドラッグで図形を操作します"));

    CreateModeButtons();
    CreateHelpLabel();

    // Each call links one pair, so the chain has to be built in this order, once all the controls
    // exist.
    setTabOrder(picture1_, option1_[0]);
    setTabOrder(option1_[0], option1_[1]);
    setTabOrder(option1_[1], option1_[2]);
    setTabOrder(option1_[2], label1_);
}

void MainWindow::CreateModeButtons() {
    option1Group_ = new QButtonGroup(this);
    // Checking one button unchecks the others, and a click on the checked one leaves it checked,
    // so one mode stays selected.
    option1Group_->setExclusive(true);
    for (int index = 0; index < static_cast<int>(option1_.size()); ++index) {
        auto* button = new QPushButton(QString::fromUtf8(ButtonTexts[index].caption), this);
        button->setCheckable(true);
        button->setGeometry(QRect(ButtonOrigins[index], ButtonSize));
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(QString::fromUtf8(ButtonTexts[index].description));
        option1Group_->addButton(button, index);
        option1_[index] = button;
    }
    // setChecked does not emit idClicked, so the form gets no Option1_Click for the initial mode;
    // it can learn it through IsModeButtonSelected.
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
    label1_->setAccessibleName(QStringLiteral("操作の説明"));
    label1_->setAccessibleDescription(QStringLiteral("ドラッグ中の修飾キーと操作の対応"));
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
