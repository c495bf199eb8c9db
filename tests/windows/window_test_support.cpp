#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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
    auto choice = answers_.front();
    answers_.pop_front();
    return choice;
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
