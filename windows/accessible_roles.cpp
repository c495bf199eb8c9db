/*
 * Gives the program's widgets their accessible roles through a factory that Qt asks when it needs
 * an object's interface. The factory chooses by class name, and whatever it declines is left to
 * Qt's other factories and defaults. The progress bar also gets a percentage as its value.
 */
#include "accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QProgressBar>

namespace quorvel {
namespace {

class ProgressAccessible : public QAccessibleWidget
{
  public:
    explicit ProgressAccessible(QProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        const auto* bar = static_cast<const QProgressBar*>(widget());
        // Widened to 64 bits because the span of two ints, or the product with 100, can overflow
        // an int. A bar from 0 to 200 at 50 says 25%; one with no span says 0%.
        const qint64 span = qint64(bar->maximum()) - bar->minimum();
        const qint64 done = qint64(bar->value()) - bar->minimum();
        return QStringLiteral("%1%").arg(span > 0 ? done * 100 / span : 0);
    }
};

QAccessibleInterface* programRole(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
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
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    // A static's initializer runs once, so later calls don't install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(programRole);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quorvel
