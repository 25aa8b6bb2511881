// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <Qt>

class MainWindow;

// Drives a shown MainWindow the way the window system would: pointer events enter at
// the window and are routed by Qt to the control under the pointer (or the one that
// grabbed it), with the buttons and modifiers the event carries. Positions are in
// surface pixels of Picture1.
class WindowDriver {
public:
    explicit WindowDriver(MainWindow& window) : window_(window) {}

    void Press(QPointF at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void Move(QPointF to, Qt::KeyboardModifiers modifiers = {});
    void Release(QPointF at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {});

    // Press at `from`, one move to each of `to`, release at the last point.
    void Drag(QPointF from, std::initializer_list<QPointF> to,
              Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});

    // A press and release at `at`, as the user's click on the surface.
    void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton);

    // A click on mode button Option1(index).
    void ClickMode(int index);

    // Time between this event and the last one, in milliseconds; the default keeps any
    // two presses from making a double click.
    void SetEventGap(int milliseconds) { gap_ = milliseconds; }

private:
    void Send(QPointF at, Qt::MouseButton button, int type, Qt::KeyboardModifiers modifiers);

    MainWindow& window_;
    Qt::MouseButtons held_;
    int gap_ = 1000;
};

// The back image's colour at surface pixel (x, y); on a finer image, the colour of the
// image pixel at the surface pixel's top-left corner.
QRgb SurfacePixel(const QImage& image, int x, int y);

// Colours of the scene.
inline constexpr QRgb Background = 0xFFCFCFCF;
inline constexpr QRgb LightRed = 0xFFFFCFCF;
inline constexpr QRgb LightBlue = 0xFFCFCFFF;
inline constexpr QRgb Black = 0xFF000000;
