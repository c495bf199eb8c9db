// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_roles.h"

#include "ansi_text_box.h"
#include "screen_reader_notice.h"
#include "text_box_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QMessageBox>
#include <QProgressBar>

namespace quorvel {
namespace {

class ProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
  public:
    explicit ProgressAccessible(QProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        const qint64 span = qint64(bar()->maximum()) - bar()->minimum();
        const qint64 done = qint64(bar()->value()) - bar()->minimum();
        return QStringLiteral("%1%").arg(span > 0 ? done * 100 / span : 0);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A screen reader reads a progress bar by its value, as a share of the
    // span from minimum to maximum.
    QVariant currentValue() const override { return bar()->value(); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    // The minimum is always 0. It is given as no value at all, and the
    // desktop's bridge reads that as 0: the Increase and Decrease actions the
    // bridge makes of a value interface need a minimum, and so they fail, as
    // they should for a bar the user can't set.
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }
    void setCurrentValue(const QVariant&) override {}

  private:
    const QProgressBar* bar() const { return static_cast<const QProgressBar*>(widget()); }
};

// A message box as a screen reader should find it: an alert that says its
// message, whose children are what it shows. Qt's own lists every child
// widget, the hidden icon label of a box without an icon too, which a
// screen reader then meets as an unnamed, empty label.
class MessageBoxAccessible : public QAccessibleWidget
{
  public:
    explicit MessageBoxAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<const QMessageBox*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shown();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        return static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    QList<QWidget*> shown() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !child->isHidden())
                children.append(child);
        }
        return children;
    }
};

// A window's notice: a notification that says its message and holds nothing.
class NoticeAccessible : public QAccessibleObject
{
  public:
    explicit NoticeAccessible(ScreenReaderNotice* notice) : QAccessibleObject(notice) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<ScreenReaderNotice*>(object())->message()
                                      : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// Each interface made here is owned by Qt's accessibility cache.
QAccessibleInterface* programRole(const QString& className, QObject* object)
{
    if (auto* notice = qobject_cast<ScreenReaderNotice*>(object))
        return new NoticeAccessible(notice);
    if (!object->isWidgetType())
        return nullptr;
    if (auto* box = qobject_cast<AnsiTextBox*>(object))
        return new AnsiTextBoxAccessible(box);
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("quorvel::MainWindow") ||
        className == QLatin1String("quorvel::CipherWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("quorvel::ButtonFrame"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("quorvel::SeparatorLine"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (className == QLatin1String("QProgressBar"))
        return new ProgressAccessible(static_cast<QProgressBar*>(widget));
    if (className == QLatin1String("QMessageBox"))
        return new MessageBoxAccessible(static_cast<QMessageBox*>(widget));
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(programRole);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quorvel
