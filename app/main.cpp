// Tessaline's entry point: the application object's start-up, the event loop,
// and its exit.
#include "app/TessalineApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Desktops find the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaline"));
    // Qt has taken its own options out of argv by now.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    CTessalineApp app;
    int nExitCode = 0;
    if (app.InitInstance(arguments, SW_SHOWNORMAL))
        nExitCode = QApplication::exec();
    return app.ExitInstance(nExitCode);
}
