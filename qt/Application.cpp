// SPDX-License-Identifier: MIT
#include "qt/Application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

namespace {
void KeepPointerMovesApart() {
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QCoreApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
}

// The icon for every window of the program, at each size the desktop entry installs.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/shape-intersect.png").arg(size));
    }
    return icon;
}
}  // namespace

void PrepareApplication() {
    KeepPointerMovesApart();
    QCoreApplication::setApplicationName(QStringLiteral("shape-intersect"));
    QGuiApplication::setDesktopFileName(QStringLiteral("shape-intersect"));
}

void FinishApplicationSetup() {
    KeepPointerMovesApart();
    QGuiApplication::setWindowIcon(ProgramIcon());
}
