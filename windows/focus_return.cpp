// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_return.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace quorvel {
namespace {

// How long the window system is given to activate the window by itself.
constexpr int kActivationWaitMs = 500;
constexpr int kActivationPollMs = 20;

// Waits for the window to be active again after its dialog, and makes it so
// when the window system's activation never reaches Qt. That happens when
// the window manager hands the focus back while the dialog is still there:
// Qt turns the activation away as blocked by the modal dialog, and with the
// focus already on the window no second one comes, so the keys reach the
// window while Qt, and with it the screen reader, holds no window active.
class ActivationWatch : public QObject
{
  public:
    explicit ActivationWatch(QWidget* window) : QObject(window), window_(window)
    {
        waited_.start();
        timer_.setInterval(kActivationPollMs);
        connect(&timer_, &QTimer::timeout, this, [this] { check(); });
        timer_.start();
    }

  private:
    void check()
    {
        if (window_->isActiveWindow() || !window_->isVisible() ||
            QApplication::activeWindow() != nullptr) {
            deleteLater();
            return;
        }
        if (waited_.elapsed() < kActivationWaitMs)
            return;
        timer_.stop();
        // Nothing of the program is active, and the dialog the window manager
        // was to give the focus back from is gone: the window is taken as
        // active, as the window manager left it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window_);
        QT_WARNING_POP
        deleteLater();
    }

    QWidget* window_;
    QTimer timer_;
    QElapsedTimer waited_;
};

} // namespace

FocusReturn::FocusReturn(QWidget* window)
    : window_(window ? window->window() : nullptr),
      focused_(window_ ? window_->focusWidget() : nullptr)
{}

FocusReturn::~FocusReturn()
{
    QWidget* window = window_.data();
    if (window == nullptr || !window->isVisible())
        return;
    if (QWidget* focused = focused_.data(); focused != nullptr && focused->window() == window)
        focused->setFocus(Qt::ActiveWindowFocusReason);
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    new ActivationWatch(window);
}

} // namespace quorvel
