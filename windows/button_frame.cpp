// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "button_frame.h"

#include "accessible_roles.h"
#include "focus_indicator.h"
#include "window_layouts.h"

#include <QPainter>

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
    const QString name = withoutMnemonic(caption);
    button_->setAccessibleName(name);
    // A stop of its own in the tab order says which button it frames and
    // how to reach it. A screen reader takes a container whose one child
    // has the container's name for layout, so the button's name is still
    // heard once when the button gets the focus.
    setAccessibleName(name);
    setAccessibleDescription(QStringLiteral("Tab moves to the button"));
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
    // A solid ring over the whole border, in a colour that stands out from
    // the window (a style's dotted or tinted focus rectangle can all but
    // vanish against a light grey window).
    QPainter painter(this);
    drawFocusRing(painter, rect(), lineWidth(), focusIndicatorColour(palette()));
}

} // namespace quorvel
