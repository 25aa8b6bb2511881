// SPDX-License-Identifier: MIT
#include "tests/qt/WindowDriver.h"

#include <QtTest/qtestmouse.h>
#include <QAbstractButton>
#include <QApplication>
#include <QWindow>

#include "qt/MainWindow.h"
#include "qt/SurfaceWidget.h"

namespace {
// Turns positions on the drawing surface into window-level mouse events and hands them to Qt,
// which routes them as it would real input. Press, Move and Release funnel through Send, and Drag
// and Click are built from those three. The held buttons persist between calls, so a Move after a
// Press counts as a drag until the matching Release. Timestamps come from one counter shared by
// every driver in the process, so they keep rising from one test to the next.
int NextTimestamp(int gap) {
    static int timestamp = 0;
    timestamp += gap;
    return timestamp;
}
}  // namespace

void WindowDriver::Send(QPointF at, Qt::MouseButton button, int type,
                        Qt::KeyboardModifiers modifiers) {
    QWindow* window = window_.windowHandle();
    // Events enter at the window, so the surface's offset is added: with the surface at (10, 20),
    // a press at (5, 5) goes in at (15, 25).
    const QPointF local = at + QPointF(window_.Picture1().pos());
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), held_, button,
                        static_cast<QEvent::Type>(type), modifiers, NextTimestamp(gap_));
    QApplication::processEvents();
}

void WindowDriver::Press(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // Qt's button state describes the moment after the event, so a press already includes its
    // button and a release no longer does.
    held_ |= button;
    Send(at, button, QEvent::MouseButtonPress, modifiers);
}

void WindowDriver::Move(QPointF to, Qt::KeyboardModifiers modifiers) {
    Send(to, Qt::NoButton, QEvent::MouseMove, modifiers);
}

void WindowDriver::Release(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    held_ &= ~Qt::MouseButtons(button);
    Send(at, button, QEvent::MouseButtonRelease, modifiers);
}

void WindowDriver::Drag(QPointF from, std::initializer_list<QPointF> to, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers) {
    Press(from, button, modifiers);
    // With no points to move to, the release falls back to the press position.
    QPointF last = from;
    for (const QPointF& point : to) {
        Move(point, modifiers);
        last = point;
    }
    Release(last, button, modifiers);
}

void WindowDriver::Click(QPointF at, Qt::MouseButton button) {
    Press(at, button);
    Release(at, button);
}

void WindowDriver::ClickMode(int index) {
    QAbstractButton& button = window_.Option1(index);
    QWindow* window = window_.windowHandle();
    // Already in window coordinates, so Send, which adds the surface's offset, is bypassed.
    const QPointF local = QPointF(button.geometry().center());
    held_ |= Qt::LeftButton;
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), held_, Qt::LeftButton,
                        QEvent::MouseButtonPress, {}, NextTimestamp(gap_));
    held_ &= ~Qt::MouseButtons(Qt::LeftButton);
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), held_, Qt::LeftButton,
                        QEvent::MouseButtonRelease, {}, NextTimestamp(gap_));
    QApplication::processEvents();
}

QRgb SurfacePixel(const QImage& image, int x, int y) {
    const double ratio = image.devicePixelRatio();
    // The cast truncates: at ratio 1.5, x = 5 gives 7.5 and reads image column 7.
    return image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}
