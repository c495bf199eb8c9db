// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace quorvel {

// A short message for assistive technology about a change away from the
// focus, such as a box filled while the focus stays on the button that
// filled it: told as a notification that shows, which the desktop's screen
// readers speak as it appears without moving their focus (and keep among
// the notifications they let the user read again). Each window has one
// notice, made the first time it tells something; the notice holds the
// last message told. A message for a window that is not active (a dialog
// over it has just closed) is told once the window is active again.
class ScreenReaderNotice : public QObject
{
    Q_OBJECT

  public:
    explicit ScreenReaderNotice(QWidget* window);

    QString message() const { return message_; }
    void tell(const QString& message);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QString message_;
    bool pending_ = false;
};

// Tells message through window's notice; does nothing while no assistive
// technology listens.
void tellScreenReader(QWidget& window, const QString& message);

} // namespace quorvel
