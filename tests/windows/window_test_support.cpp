#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{' << texts.join(", ").toStdString() << '}';
}

namespace quorvel::testing {

std::optional<QString> ScriptedFileDialog::choose(Purpose purpose, QWidget*,
                                                  const QString& heldName)
{
    shown.push_back(Shown{purpose, heldName});
    if (answers_.empty())
        return std::nullopt;
    const bool cancelled = !answers_.front().has_value();
    const QString path = answers_.front().value_or(QString());
    answers_.pop_front();
    if (cancelled)
        return std::nullopt;
    return path;
}

class MessageBoxAnswerer::Filter : public QObject
{
  public:
    explicit Filter(MessageBoxAnswerer& owner) : owner_(owner) {}

  protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        owner_.texts.append(box->text());
        owner_.titles.append(box->windowTitle());
        owner_.icons.push_back(box->icon());
        owner_.buttonCounts.push_back(static_cast<int>(box->buttons().size()));
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    }

  private:
    MessageBoxAnswerer& owner_;
};

MessageBoxAnswerer::MessageBoxAnswerer() : filter_(std::make_unique<Filter>(*this))
{
    timer_ = filter_->startTimer(10);
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    filter_->killTimer(timer_);
}

QStringList visibleWindowNames()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names.append(widget->objectName());
    names.sort();
    return names;
}

QWidget* visibleWindow(const QString& objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == objectName)
            return widget;
    return nullptr;
}

QStringList captionsThatDoNotFit(QWidget* window)
{
    QStringList cut;
    for (auto* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics = button->fontMetrics();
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

void click(QWidget* window, const QString& buttonName)
{
    auto* button = child<QPushButton>(window, buttonName);
    if (button == nullptr)
        qFatal("no button %s", qPrintable(buttonName));
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

void activate(QWidget* window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window %s did not become active", qPrintable(window->objectName()));
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeAllWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            widget->close();
    settle();
}

} // namespace quorvel::testing
