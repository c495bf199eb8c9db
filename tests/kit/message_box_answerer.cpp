// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace quorvel::testing {

// Looks for a message box on each tick of a timer. This works while the box blocks the code that
// opened it, because the box's own event loop still delivers timer events. What the box shows is
// copied into the owner's lists before it is closed.
class MessageBoxAnswerer::Watcher : public QObject
{
  public:
    explicit Watcher(MessageBoxAnswerer& owner) : owner_(owner) {}

  protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        // The four lists grow together, so one index describes the same box in each.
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

MessageBoxAnswerer::MessageBoxAnswerer() : watcher_(std::make_unique<Watcher>(*this))
{
    timer_ = watcher_->startTimer(10);
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    watcher_->killTimer(timer_);
}

} // namespace quorvel::testing
