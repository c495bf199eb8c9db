// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "button_frame.h"

#include "accessible_roles.h"
#include "window_layouts.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace quorvel {
namespace {

// An accessible name for a caption: the caption without its mnemonic marks.
QString withoutMnemonic(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain.append(caption[i]);
    }
    return plain;
}

} // namespace

ButtonFrame::ButtonFrame(const WindowLayout& layout, const QString& frameName,
                         const QString& buttonName, const QString& caption, QWidget* parent)
    : QFrame(parent), button_(new QPushButton(caption, this))
{
    installAccessibleRoles();
    setObjectName(frameName);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setGeometry(layout.rectOf(frameName.toStdString()));
    setFocusPolicy(Qt::TabFocus);

    button_->setObjectName(buttonName);
    button_->setAccessibleName(withoutMnemonic(caption));
    // Return and Enter press the button that has the focus, as Space does.
    // (Outside a QDialog an auto-default button is never drawn as default.)
    button_->setAutoDefault(true);
    // In the top-left corner, inside the frame's border.
    button_->setGeometry(
        layout.rectOf(buttonName.toStdString()).translated(contentsRect().topLeft()));
}

void ButtonFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace quorvel
