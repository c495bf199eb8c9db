// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>

class QFileDialog;

namespace quorvel::testing {

// A user at Qt's own file dialog who answers each one as soon as it is
// shown and active, as fast as a user who pastes a path: a click into the
// name box, the next path of the queue into it, and Open or Save pressed;
// with no path left, the dialog is cancelled. A message box the dialog asks (a file that does
// not exist, one to replace) is read and closed with Escape, and the dialog
// then cancelled. Nothing waits on a timer, so that what a step through the
// dialog takes is the dialog's own cost.
class PromptFileDialogUser : public QObject
{
  public:
    // Watches every widget of the application for a file dialog being shown.
    PromptFileDialogUser();
    ~PromptFileDialogUser() override;

    void answer(const QString& path) { paths_.push_back(path); }
    // How many dialogs took the path given, and how many did not close on it.
    int accepted() const { return accepted_; }
    int refused() const { return refused_; }
    // What the dialogs asked in message boxes, in order.
    QStringList questions;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void answerWhenActive(QFileDialog* dialog);
    void answerNow(QFileDialog* dialog);

    std::deque<QString> paths_;
    QPointer<QFileDialog> answered_;
    int accepted_ = 0;
    int refused_ = 0;
};

} // namespace quorvel::testing
