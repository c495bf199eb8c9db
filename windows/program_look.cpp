#include "program_look.h"

#include "program_icon.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace quorvel {

void applyProgramLook(QApplication& application)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);
    // Liberation Sans has the metrics of the fonts the layout was drawn for.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    application.setFont(font);
    application.setWindowIcon(programIcon());
}

} // namespace quorvel
