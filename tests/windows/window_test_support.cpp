// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

// Prints Qt strings readably in test failures and finds captions that a window cuts off. The
// PrintTo overloads stand in the global namespace, where GoogleTest finds them beside QString.
// captionsThatDoNotFit measures with each widget's own font, so its result depends on the fonts
// and style in use.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{' << texts.join(", ").toStdString() << '}';
}

namespace quorvel::testing {

QStringList captionsThatDoNotFit(QWidget* window)
{
    QStringList cut;
    for (auto* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics = button->fontMetrics();
        // The & that marks a shortcut letter is not drawn as text, so it is removed before
        // measuring: "&Run" counts as "Run".
        if (metrics.horizontalAdvance(QString(button->text()).remove('&')) > room.width() ||
            metrics.height() > button->height())
            cut.append(button->objectName());
    }
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QFontMetrics metrics = label->fontMetrics();
        if (metrics.horizontalAdvance(label->text()) > label->contentsRect().width() ||
            metrics.height() > label->contentsRect().height())
            cut.append(label->objectName());
    }
    return cut;
}

} // namespace quorvel::testing
