// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_steps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quorvel::testing {
namespace {

// Ticks a new file dialog is left to read its folder before it is typed into.
constexpr int kTicksToReadFolder = 5;
// Ticks a press is given to close the dialog before it is made again.
constexpr int kTicksBeforePressingAgain = 5;

// A press that opens a further modal dialog must not run inside the timer
// event, or the timer could not answer that dialog.
template <typename Press> void later(QObject* target, Press press)
{
    QTimer::singleShot(0, target, press);
}

void closePopup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

DialogSteps::DialogSteps(std::vector<Step> steps) : steps_(std::move(steps))
{
    startTimer(20);
}

void DialogSteps::timerEvent(QTimerEvent*)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != pressedDialog_)
        pressedDialog_ = nullptr; // the dialog closed, or asks something
    if (modal == nullptr || !modal->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        atMessageBox(box);
        return;
    }
    if (next_ < steps_.size() && qobject_cast<QFileDialog*>(modal) != nullptr)
        atFileDialog(modal, steps_[next_]);
}

void DialogSteps::atMessageBox(QMessageBox* box)
{
    if (box == answeredBox_)
        return; // pressed already, closing
    answeredBox_ = box;
    boxTexts.append(box->text());
    QAbstractButton* button = nullptr;
    if (next_ < steps_.size() && steps_[next_].kind == Step::PressInBox) {
        button = box->button(steps_[next_].button);
        ++next_;
    }
    if (button != nullptr)
        later(button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    else
        later(box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
}

void DialogSteps::atFileDialog(QWidget* dialog, const Step& step)
{
    if (dialog == pressedDialog_) {
        if (++ticksSincePress_ >= kTicksBeforePressingAgain) {
            ticksSincePress_ = 0;
            later(dialog, press_);
        }
        return;
    }
    if (step.kind == Step::PressInBox)
        return; // the box it expects has not opened yet
    if (dialog != dialog_) {
        dialog_ = dialog;
        ticks_ = 0;
        unchangedTicks_ = 0;
    }
    if (++ticks_ < kTicksToReadFolder)
        return;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (ticks_ == kTicksToReadFolder) {
        auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
        dialogTitles.append(fileDialog->windowTitle());
        offeredFilters.append(fileDialog->nameFilters().join(QStringLiteral(";;")));
        preselected.append(name->text());
        openedIn.append(fileDialog->directory().absolutePath());
    }
    if (step.kind == Step::Cancel) {
        pressAt(dialog, [dialog] {
            closePopup();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        return;
    }
    if (name->text() != step.name) {
        // The user clicks into the name box first: the dialog drops a file
        // it selected for an earlier name only while the box has the focus,
        // which it gets once the dialog is active again after a message box.
        if (!dialog->isActiveWindow()) {
            dialog->activateWindow();
            return;
        }
        QTest::mouseClick(name, Qt::LeftButton);
        name->selectAll();
        QTest::keyClicks(name, step.name);
        unchangedTicks_ = 0;
        return;
    }
    // The name is pressed only once it has held for a tick, so that the
    // dialog is not still filling in a name of its own.
    if (unchangedTicks_++ < 1)
        return;
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* accept = buttons->button(QDialogButtonBox::Open);
    if (accept == nullptr)
        accept = buttons->button(QDialogButtonBox::Save);
    // Typing opens the completer's list; the user closes it, then presses
    // Open or Save.
    pressAt(dialog, [accept] {
        closePopup();
        QTest::mouseClick(accept, Qt::LeftButton);
    });
}

void DialogSteps::pressAt(QWidget* dialog, std::function<void()> press)
{
    ++next_;
    dialog_ = nullptr;
    pressedDialog_ = dialog;
    press_ = std::move(press);
    ticksSincePress_ = 0;
    later(dialog, press_);
}

} // namespace quorvel::testing
