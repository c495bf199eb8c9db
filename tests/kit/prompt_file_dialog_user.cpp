// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prompt_file_dialog_user.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quorvel::testing {

PromptFileDialogUser::PromptFileDialogUser()
{
    QApplication::instance()->installEventFilter(this);
}

PromptFileDialogUser::~PromptFileDialogUser()
{
    QApplication::instance()->removeEventFilter(this);
}

bool PromptFileDialogUser::eventFilter(QObject* watched, QEvent* event)
{
    const bool shown = event->type() == QEvent::Show;
    if (shown || event->type() == QEvent::WindowActivate) {
        // Answered from the dialog's own event loop, which it enters right
        // after it is shown; the dialog as context drops the answer if it
        // is gone by then.
        if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            QTimer::singleShot(0, dialog, [this, dialog] { answerWhenActive(dialog); });
    }
    if (shown) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            questions.append(box->text());
            QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
        }
    }
    return false;
}

void PromptFileDialogUser::answerWhenActive(QFileDialog* dialog)
{
    if (dialog == answered_ || !dialog->isVisible())
        return;
    // The dialog drops a file it had selected for the name it offered only
    // while the name box has the focus, which takes an active dialog; as a
    // window manager would, the user's first click activates it.
    if (!dialog->isActiveWindow()) {
        dialog->activateWindow();
        return;
    }
    answered_ = dialog;
    answerNow(dialog);
}

void PromptFileDialogUser::answerNow(QFileDialog* dialog)
{
    if (paths_.empty()) {
        dialog->reject();
        return;
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* accept = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (accept == nullptr && buttons != nullptr)
        accept = buttons->button(QDialogButtonBox::Save);
    if (name != nullptr && accept != nullptr) {
        name->setFocus(Qt::MouseFocusReason);
        name->setText(paths_.front());
        QTest::mouseClick(accept, Qt::LeftButton);
    }
    paths_.pop_front();
    if (dialog->isVisible()) {
        ++refused_;
        dialog->reject();
    } else {
        ++accepted_;
    }
}

} // namespace quorvel::testing
