// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "qt/Application.h"
#include "qt/MainWindow.h"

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
// and X11's: an unknown option among these is left for QApplication to take out.
constexpr std::array<std::string_view, 22> kToolkitOptions = {"style",
                                                              "stylesheet",
                                                              "widgetcount",
                                                              "reverse",
                                                              "qmljsdebugger",
                                                              "platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "qwindowgeometry",
                                                              "qwindowicon",
                                                              "qwindowtitle",
                                                              "session",
                                                              "display",
                                                              "geometry",
                                                              "dialogs",
                                                              "fontengine",
                                                              "name",
                                                              "title",
                                                              "visual",
                                                              "nograb",
                                                              "dograb"};

bool IsToolkitOption(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return std::find(kToolkitOptions.begin(), kToolkitOptions.end(),
                     std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))) !=
           kToolkitOptions.end();
}

int RefuseCommandLine(const QCommandLineParser& parser, const QString& reason);
int RefuseCommandLine(const QCommandLineParser& parser);

// Answers --help and --version before the window toolkit starts, so that they work where
// there is no display, and refuses an option that is neither the program's nor Qt's just
// as early. Returns the exit status when it refused; returns nothing when the arguments
// hold something else, which may be an option or a value of Qt's that only QApplication
// knows.
std::optional<int> AnswerWithoutToolkit(QCommandLineParser& parser, int argc, char* argv[]) {
    // QCoreApplication gives the usage line the program's name and needs no display; it
    // may take its own options out of the array it is given, so it gets a copy.
    std::vector<char*> arguments(argv, argv + argc + 1);
    int count = argc;
    const QCoreApplication core(count, arguments.data());
    if (!parser.parse(QCoreApplication::arguments())) {
        QStringList unknown = parser.unknownOptionNames();
        unknown.removeIf(IsToolkitOption);
        if (unknown.isEmpty()) return std::nullopt;
        // Worded as QCommandLineParser words it, naming only what Qt would not take.
        return RefuseCommandLine(
            parser, unknown.size() == 1
                        ? QStringLiteral("Unknown option '%1'.").arg(unknown.first())
                        : QStringLiteral("Unknown options: %1.").arg(unknown.join(u", ")));
    }
    if (!parser.positionalArguments().isEmpty() || parser.isSet(QStringLiteral("help-all"))) {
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
        if (const std::optional<int> refused = AnswerWithoutToolkit(parser, argc, argv)) {
            return *refused;
        }
    }

    QApplication application(argc, argv);
    FinishApplicationSetup();
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        return RefuseCommandLine(parser);
    }
    // --help, --help-all and --version print their answer here and exit with status 0.
    parser.process(application);
    MainWindow window;
    return application.exec();
}
