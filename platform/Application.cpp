/*
 * Turns off Qt's merging of pointer events and sets the program's names; the attributes can be
 * applied a second time on their own.
 */
#include "Application.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {
void KeepPointerMovesApart() {
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QCoreApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
}
}  // namespace

void PrepareApplication() {
    KeepPointerMovesApart();
    QCoreApplication::setApplicationName(QStringLiteral("shape-intersect"));
    QGuiApplication::setDesktopFileName(QStringLiteral("shape-intersect"));
}

// Undoes anything that turned the attributes back on since PrepareApplication.
void FinishApplicationSetup() { KeepPointerMovesApart(); }
