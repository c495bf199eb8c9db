// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_look.h"

#include "program_icon.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

namespace quorvel {
namespace {

// Registers the fonts built into the program, for a system that lacks the
// windows' font (Windows has no Liberation Sans); a build that needs none
// carries none.
void addBuiltInFonts()
{
    const QDir folder(QStringLiteral(":/quorvel/fonts"));
    for (const QString& name : folder.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}

QFont windowFont()
{
    // Liberation Sans is metric-compatible with Arial, whose widths at this
    // size let every caption fit the button or label it is drawn in, at the
    // pixel sizes of the layout.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // Every property is the window's own, none is taken from the desktop's font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QPalette windowPalette()
{
    // Fusion's own light palette, whatever the desktop's colours are.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion ? fusion->standardPalette() : QPalette(QColor(239, 239, 239));
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

} // namespace

void applyProgramLook(QApplication& application)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);
    if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        addBuiltInFonts();
    application.setWindowIcon(programIcon());
}

void applyWindowLook(QWidget& window)
{
    static const QFont font = windowFont();
    static const QPalette palette = windowPalette();
    window.setFont(font);
    window.setPalette(palette);
}

} // namespace quorvel
