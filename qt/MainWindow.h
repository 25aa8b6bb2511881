// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "editor/Form1.h"
#include "toolkit/Toolkit.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class SurfaceWidget;

// Form1's window: the drawing surface Picture1, the mode buttons Option1(0) to
// Option1(2) and the help label Label1, at a fixed size. It is the toolkit the editor
// state `Form()` works through. Constructing it creates the controls and raises load:
// Form_Load builds the start-up scene, shows the window and draws it. The platform's keys
// for quitting and closing (Ctrl+Q, Ctrl+W) close it, and a frame around Picture1 shows
// while Picture1 has the focus.
class MainWindow final : public QWidget, public Toolkit {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    void ShowMainWindow() override;
    void SetWindowTitle(std::string_view text) override;
    bool IsModeButtonSelected(int index) const override;
    DeviceContext& SurfaceContext() override;
    SurfaceSize SurfaceSizePixels() const override;
    void RefreshSurface() override;
    void ShowMessageBox(std::string_view text) override;

    // The editor state and its handlers.
    Form1& Form() { return form_; }

    // The controls, for whoever drives the window from outside (tests, accessibility).
    SurfaceWidget& Picture1() const { return *picture1_; }
    QAbstractButton& Option1(int index) const;
    QLabel& Label1() const { return *label1_; }

protected:
    // Draws the focus frame around Picture1 while it has the focus.
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateModeButtons();
    void CreateHelpLabel();
    void CreateShortcuts();

    Form1 form_{*this};
    SurfaceWidget* picture1_ = nullptr;
    std::array<QAbstractButton*, 3> option1_{};
    QButtonGroup* option1Group_ = nullptr;
    QLabel* label1_ = nullptr;
    // The title last set through SetWindowTitle, as given and as shown.
    std::string shownTitle_;
    QString shownTitleText_;
};
