// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_look.h"

#include "program_icon.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

namespace quorvel {
namespace {

QPalette windowPalette()
{
    // The program style's own light palette, whatever the desktop's colours are.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(programStyleName()));
    QPalette palette = style ? style->standardPalette() : QPalette(QColor(239, 239, 239));
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

} // namespace

void applyProgramLook(QApplication& application)
{
    if (QStyle* style = QStyleFactory::create(programStyleName()))
        application.setStyle(style);
    application.setWindowIcon(programIcon());
}

void applyWindowLook(QWidget& window)
{
    static const QFont font = [] {
        QFont chosen = windowFont();
        // Every property is the window's own, none is taken from the desktop's font.
        chosen.setResolveMask(QFont::AllPropertiesResolved);
        return chosen;
    }();
    static const QPalette palette = windowPalette();
    window.setFont(font);
    window.setPalette(palette);
}

} // namespace quorvel
