#include "Application.h"

#include <QCoreApplication>
#include <QGuiApplication>

void PrepareApplication() {
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QCoreApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
    QCoreApplication::setApplicationName(QStringLiteral("shape-intersect"));
    QGuiApplication::setDesktopFileName(QStringLiteral("shape-intersect"));
}
