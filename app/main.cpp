#include <QApplication>

#include "qt/Application.h"
#include "qt/MainWindow.h"

// The program takes no arguments: only its name reaches the toolkit, which is
// configured, as ever, through its environment (DISPLAY, QT_QPA_PLATFORM, ...).
int main(int, char* argv[]) {
    PrepareApplication();
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    FinishApplicationSetup();
    MainWindow window;
    return application.exec();
}
