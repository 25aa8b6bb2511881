// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "qt/Application.h"
#include "qt/MainWindow.h"
#include "qt/WindowSystemStart.h"

namespace {

// A command line that is not the program's, refused before any window exists.
constexpr int kUsageError = 2;

// The program's own options: -h/--help, --help-all (which adds Qt's) and -v/--version.
// Qt's standard options (-platform, -display, -style, ...) are QApplication's, which takes
// them out of the arguments before these are read.
void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Try out an intersection test between two polygons: enter them vertex by vertex,\n"
        "move, stretch and turn them, and read the verdict in the window title."));
    // Qt's options are words after one dash (-platform), so the program's are read alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

// The options QGuiApplication and QApplication take for themselves, as Qt documents them,
// and X11's, with whether each takes a value. The early reading of the arguments knows them,
// so that a value of one (-style fusion) is not taken for an argument of the program.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr std::array<ToolkitOption, 22> kToolkitOptions = {{{"style", true},
                                                            {"stylesheet", true},
                                                            {"widgetcount", false},
                                                            {"reverse", false},
                                                            {"qmljsdebugger", true},
                                                            {"platform", true},
                                                            {"platformpluginpath", true},
                                                            {"platformtheme", true},
                                                            {"plugin", true},
                                                            {"qwindowgeometry", true},
                                                            {"qwindowicon", true},
                                                            {"qwindowtitle", true},
                                                            {"session", true},
                                                            {"display", true},
                                                            {"geometry", true},
                                                            {"dialogs", true},
                                                            {"fontengine", true},
                                                            {"name", true},
                                                            {"title", true},
                                                            {"visual", true},
                                                            {"nograb", false},
                                                            {"dograb", false}}};

// Adds Qt's options to `parser`, hidden from its usage: QApplication answers for them.
void AddToolkitOptions(QCommandLineParser& parser) {
    for (const ToolkitOption& toolkit : kToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.name));
        if (toolkit.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

int RefuseCommandLine(const QCommandLineParser& parser, const QString& reason);
int RefuseCommandLine(const QCommandLineParser& parser);

// Reads the arguments before the window toolkit starts, so that everything that needs no
// window works where there is no display: answers --help and --version, and refuses an
// option that is neither the program's nor Qt's, a misused option and an argument that is
// no option. Returns the exit status when it refused; returns nothing when the window, or
// --help-all with Qt's options, is what the command line asks for.
std::optional<int> AnswerWithoutToolkit(int argc, char* argv[]) {
    // QCoreApplication gives the usage line the program's name and needs no display; it
    // may take its own options out of the array it is given, so it gets a copy.
    std::vector<char*> arguments(argv, argv + argc + 1);
    int count = argc;
    const QCoreApplication core(count, arguments.data());
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    AddToolkitOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        return RefuseCommandLine(parser);
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        return std::nullopt;
    }
    // Prints the usage or the version and exits with status 0.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        parser.process(core);
    }
    return std::nullopt;
}

// Prints `reason` to stderr, then the usage; returns the exit status of a refusal.
int RefuseCommandLine(const QCommandLineParser& parser, const QString& reason) {
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(reason), qPrintable(parser.helpText()));
    return kUsageError;
}

// Refuses the arguments that `parser` last read, for the reason it found.
int RefuseCommandLine(const QCommandLineParser& parser) {
    return RefuseCommandLine(
        parser,
        parser.errorText().isEmpty()
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
            : parser.errorText());
}

}  // namespace

int main(int argc, char* argv[]) {
    PrepareApplication();
    QCoreApplication::setApplicationVersion(QStringLiteral(SHAPES_VERSION));
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // A bare start has nothing to answer and goes straight to the window.
    if (argc > 1) {
        if (const std::optional<int> refused = AnswerWithoutToolkit(argc, argv)) {
            return *refused;
        }
    }

    // Without a window system this prints why and exits with kNoWindowSystemStatus.
    const std::unique_ptr<QApplication> application = StartWindowSystem(argc, argv);
    FinishApplicationSetup();
    // Qt has taken its own options out; what is left must be the program's.
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        return RefuseCommandLine(parser);
    }
    // --help-all prints its answer here and exits with status 0.
    parser.process(*application);
    MainWindow window;
    return application->exec();
}
