#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <cstdio>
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
    parser.addHelpOption();
    parser.addVersionOption();
}

// Answers --help and --version before the window toolkit starts, so that they work where
// there is no display. Returns without answering when the arguments hold anything else,
// which may be an option of Qt's that only QApplication knows.
void AnswerWithoutToolkit(QCommandLineParser& parser, int argc, char* argv[]) {
    // QCoreApplication gives the usage line the program's name and needs no display; it
    // may take its own options out of the array it is given, so it gets a copy.
    std::vector<char*> arguments(argv, argv + argc + 1);
    int count = argc;
    const QCoreApplication core(count, arguments.data());
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty() ||
        parser.isSet(QStringLiteral("help-all"))) {
        return;
    }
    // Prints the usage or the version and exits with status 0.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        parser.process(core);
    }
}

// Prints to stderr why the arguments that `parser` last read are refused, then the usage;
// returns the exit status for them.
int RefuseCommandLine(const QCommandLineParser& parser) {
    const QString reason =
        parser.errorText().isEmpty()
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
            : parser.errorText();
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(reason), qPrintable(parser.helpText()));
    return kUsageError;
}

}  // namespace

int main(int argc, char* argv[]) {
    PrepareApplication();
    QCoreApplication::setApplicationVersion(QStringLiteral(SHAPES_VERSION));
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // A bare start has nothing to answer and goes straight to the window.
    if (argc > 1) AnswerWithoutToolkit(parser, argc, argv);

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
