// SPDX-License-Identifier: MIT
#include "qt/WindowSystemStart.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's messages from the start, until it has succeeded. A thread that Qt starts on the way
// (the desktop bus's) may report too, hence the lock.
std::mutex heldMessagesLock;
std::vector<HeldMessage> heldMessages;

// Why the window cannot open, from what Qt reported on its way to giving up: a platform
// plugin that is not there, no display at all, or the platform's own complaint (xcb says
// "could not connect to display :1").
QString NoWindowSystemReason() {
    static const QRegularExpression missingPlugin(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression installedPlugins(
        QStringLiteral("Available platform plugins are: ([^\n]*[^.\n])"));
    QString missing;
    QString installed;
    for (const HeldMessage& message : heldMessages) {
        if (const QRegularExpressionMatch match = missingPlugin.match(message.text);
            match.hasMatch()) {
            missing = match.captured(1);
        }
        if (const QRegularExpressionMatch match = installedPlugins.match(message.text);
            match.hasMatch()) {
            installed = match.captured(1);
        }
    }
    if (!missing.isEmpty()) {
        return installed.isEmpty()
                   ? QStringLiteral("the Qt platform plugin \"%1\" is not installed").arg(missing)
                   : QStringLiteral(
                         "the Qt platform plugin \"%1\" is not installed (installed: %2)")
                         .arg(missing, installed);
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return QStringLiteral("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    for (const HeldMessage& message : heldMessages) {
        if (message.category.startsWith("qt.qpa.") && message.category != "qt.qpa.plugin") {
            return message.text.trimmed();
        }
    }
    return QStringLiteral("the window system could not be reached");
}

// Qt reports a platform that cannot start as a fatal message and aborts once the handler
// returns, so the handler ends the process itself, without running anything of the
// half-made application.
void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> hold(heldMessagesLock);
    heldMessages.push_back({type, QByteArray(context.category ? context.category : ""), text});
    if (type != QtFatalMsg) {
        return;
    }
    std::fprintf(stderr, "%s: cannot open the window: %s\n",
                 qPrintable(QCoreApplication::applicationName()),
                 qPrintable(NoWindowSystemReason()));
    std::fflush(stderr);
    std::_Exit(kNoWindowSystemStatus);
}

// Called once the handler is no longer installed.
void PassOnHeldMessages(QtMessageHandler handler) {
    const std::lock_guard<std::mutex> hold(heldMessagesLock);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (handler != nullptr) {
            handler(message.type, context, message.text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
        }
    }
    heldMessages.clear();
}

}  // namespace

std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    PassOnHeldMessages(previous);
    return application;
}
