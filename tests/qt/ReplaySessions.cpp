// SPDX-License-Identifier: MIT
// Replays the sessions of a session file (tests/web/sessions.txt says its lines) in the Qt
// window, each in a fresh window on the offscreen platform, and writes for each session
// <out>/<name>.rgba, the back image's pixels as bytes red, green, blue, alpha, row by row,
// and <out>/<name>.log, for each event the text of any message box it raised, then the
// title after it. The page's tests replay the same sessions in the browser and compare.
//   QT_SCALE_FACTOR=2 window_replay tests/web/sessions.txt <out>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qt/Application.h"
#include "qt/MainWindow.h"
#include "qt/SurfaceWidget.h"
#include "tests/qt/WindowDriver.h"

namespace {

struct Session {
    std::string name;
    std::vector<std::string> events;
};

// Sessions in file order; '#' starts a comment, "session <name>" starts a session.
std::vector<Session> ReadSessions(const std::string& path) {
    std::ifstream file(path);
    std::vector<Session> sessions;
    std::string line;
    while (std::getline(file, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (word == "session") {
            sessions.push_back({});
            words >> sessions.back().name;
        } else if (!sessions.empty()) {
            sessions.back().events.push_back(line);
        }
    }
    return sessions;
}

Qt::MouseButton ButtonNamed(const std::string& name) {
    if (name == "right") return Qt::RightButton;
    if (name == "middle") return Qt::MiddleButton;
    return Qt::LeftButton;
}

// "shift", "ctrl", "alt" or several joined by '+'; anything else is none.
Qt::KeyboardModifiers ModifiersNamed(const std::string& names) {
    Qt::KeyboardModifiers modifiers;
    if (names.find("shift") != std::string::npos) modifiers |= Qt::ShiftModifier;
    if (names.find("ctrl") != std::string::npos) modifiers |= Qt::ControlModifier;
    if (names.find("alt") != std::string::npos) modifiers |= Qt::AltModifier;
    return modifiers;
}

// Presses OK on each message box as soon as it is up, noting its text in `seen`.
void DismissBoxes(std::vector<std::string>& seen) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.push_back(box->text().toStdString());
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer->start(5);
}

// Applies one event line to the window; false for a line of no known kind.
bool Apply(WindowDriver& driver, const std::string& event) {
    std::istringstream words(event);
    std::string kind;
    words >> kind;
    if (kind == "mode") {
        int index = 0;
        words >> index;
        driver.ClickMode(index);
        return true;
    }
    double x = 0, y = 0;
    words >> x >> y;
    if (kind == "click") {
        driver.Click({x, y});
        return true;
    }
    if (kind == "move") {
        std::string modifiers;
        words >> modifiers;
        driver.Move({x, y}, ModifiersNamed(modifiers));
        return true;
    }
    std::string button, modifiers;
    words >> button >> modifiers;
    if (kind == "press") {
        driver.Press({x, y}, ButtonNamed(button), ModifiersNamed(modifiers));
    } else if (kind == "release") {
        driver.Release({x, y}, ButtonNamed(button), ModifiersNamed(modifiers));
    } else {
        return false;
    }
    return true;
}

bool Replay(const Session& session, const std::string& out, std::vector<std::string>& boxes) {
    MainWindow window;
    WindowDriver driver(window);
    std::ofstream log(out + "/" + session.name + ".log");
    for (const std::string& event : session.events) {
        boxes.clear();
        if (!Apply(driver, event)) {
            std::cerr << "window_replay: " << session.name << ": no such event: " << event << "\n";
            return false;
        }
        for (const std::string& text : boxes) log << "dialog " << text << "\n";
        log << "title " << window.windowTitle().toStdString() << "\n";
    }
    const QImage image = window.Picture1().BackImage().convertToFormat(QImage::Format_RGBA8888);
    std::ofstream pixels(out + "/" + session.name + ".rgba", std::ios::binary);
    for (int y = 0; y < image.height(); ++y) {
        pixels.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    return static_cast<bool>(pixels) && static_cast<bool>(log);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: window_replay <session file> <output folder>\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareApplication();
    QApplication application(argc, argv);
    FinishApplicationSetup();
    const std::vector<Session> sessions = ReadSessions(argv[1]);
    if (sessions.empty()) {
        std::cerr << "window_replay: no session in " << argv[1] << "\n";
        return 1;
    }
    std::vector<std::string> boxes;
    DismissBoxes(boxes);
    for (const Session& session : sessions) {
        if (!Replay(session, argv[2], boxes)) {
            std::cerr << "window_replay: session " << session.name << " failed (output in "
                      << argv[2] << ")\n";
            return 1;
        }
    }
    return 0;
}
