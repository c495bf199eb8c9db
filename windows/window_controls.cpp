// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_controls.h"

#include "ansi_text_box.h"
#include "display_code_page.h"
#include "password.h"
#include "screen_reader_notice.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <limits>

namespace quorvel {

WindowControls::WindowControls(const Widgets& widgets)
    : widgets_(widgets), freeing_(new FreeAfterPaint(widgets.window))
{
    QObject::connect(widgets_.password, &QLineEdit::textChanged, widgets_.password,
                     [this] { passwordEdited(); });
}

AnsiTextBox* WindowControls::textBox(CipherBox box) const
{
    return box == CipherBox::Before ? widgets_.before : widgets_.after;
}

TextSpans WindowControls::text(CipherBox box) const
{
    if (box == CipherBox::Password)
        return password_;
    return textBox(box)->spans();
}

std::size_t WindowControls::bufferRoom(CipherBox box) const
{
    return box == CipherBox::Password ? 0 : textBox(box)->bufferRoom();
}

TextBuffer WindowControls::takeText(CipherBox box)
{
    if (box == CipherBox::Password) {
        setText(box, TextBuffer());
        return TextBuffer();
    }
    return textBox(box)->takeText();
}

void WindowControls::freeWhenShown(TextBuffer bytes)
{
    freeing_->hold(std::move(bytes));
}

void WindowControls::setText(CipherBox box, TextBuffer text)
{
    switch (box) {
    case CipherBox::Password:
        if (text.view() != password_)
            widgets_.password->setText(singleLineDisplay(text)); // runs passwordEdited()
        return;
    case CipherBox::Before:
        widgets_.before->setText(std::move(text));
        return;
    case CipherBox::After:
        widgets_.after->setText(std::move(text));
        // Only a run fills AFTER, while the focus stays on its button (a run
        // that fails empties it, and its message says why).
        if (widgets_.after->textSize() > 0)
            tellScreenReader(*widgets_.window, QStringLiteral("AFTER now holds the result"));
        return;
    }
}

void WindowControls::passwordEdited()
{
    password_ = bytesFromDisplay(widgets_.password->text());
    const bool held = !password_.empty();
    filterPassword(*this);
    // The box's own events tell only that mask characters went.
    if (held && password_.empty())
        tellScreenReader(*widgets_.window,
                         QStringLiteral("Password box emptied: it takes numbers only"));
}

void WindowControls::setRunEnabled(bool enabled)
{
    widgets_.run->setEnabled(enabled);
}

void WindowControls::setProgressMaximum(std::int64_t maximum)
{
    progressMaximum_ = maximum;
    progressShown_ = 0;
    progressShift_ = 0;
    while ((maximum >> progressShift_) > std::numeric_limits<int>::max())
        ++progressShift_;
    widgets_.progress->setMaximum(static_cast<int>(maximum >> progressShift_));
}

void WindowControls::setProgressValue(std::int64_t value)
{
    // The run holds the event loop; QProgressBar repaints itself at once
    // when it moves. Moving it once per few MiB of text shows a long run on
    // its way on any machine, the same number of times on each, and costs
    // the run a few hundredths of its own work.
    constexpr std::int64_t kCharactersPerFrame = 4 * 1024 * 1024;
    const bool endpoint = value == 0 || value >= progressMaximum_;
    if (!endpoint && value - progressShown_ < kCharactersPerFrame)
        return;
    widgets_.progress->setValue(static_cast<int>(value >> progressShift_));
    // QProgressBar repaints at once only for a change its style counts as
    // big enough to see (Windows' style: a few of its chunks); the value let
    // through here is drawn before the run goes on, in every style.
    widgets_.progress->repaint();
    progressShown_ = value;
}

void WindowControls::showMessage(const std::string& message)
{
    QMessageBox box(QMessageBox::NoIcon, widgets_.window->windowTitle(),
                    QString::fromStdString(message), QMessageBox::Ok, widgets_.window);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

} // namespace quorvel
