#include "file_dialog.h"
#include "navigation.h"
#include "program_look.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Lets the desktop match the windows with the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    quorvel::applyProgramLook(application);

    quorvel::QtFileDialog fileDialog;
    quorvel::showMainWindow(quorvel::WindowServices{fileDialog});
    return QApplication::exec();
}
