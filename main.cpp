#include "file_dialog.h"
#include "navigation.h"
#include "program_look.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    quorvel::applyProgramLook(application);

    quorvel::QtFileDialog fileDialog;
    quorvel::showMainWindow(quorvel::WindowServices{fileDialog});
    return QApplication::exec();
}
