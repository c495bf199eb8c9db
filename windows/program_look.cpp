#include "program_look.h"

#include "program_icon.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace quorvel {
namespace {

// Registers the fonts built into the program, for a system that lacks the
// layout's font (Windows has no Liberation Sans); a build that needs none
// carries none.
void addBuiltInFonts()
{
    const QDir folder(QStringLiteral(":/quorvel/fonts"));
    for (const QString& name : folder.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}

} // namespace

void applyProgramLook(QApplication& application)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        application.setStyle(fusion);
        // The style's own colours, not the system's (Windows gives its own
        // window grey), so that every window looks the same everywhere.
        application.setPalette(fusion->standardPalette());
    }
    if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        addBuiltInFonts();
    // Liberation Sans has the metrics of the fonts the layout was drawn for.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    application.setFont(font);
    application.setWindowIcon(programIcon());
}

} // namespace quorvel
