// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

namespace quorvel {

// Ends the program the normal way when it is asked to end by SIGTERM (what a
// session logout sends), SIGINT (Ctrl+C in its terminal) or SIGHUP (its
// terminal closed): the signal only quits the event loop, so that every
// window and dialog closes and everything the program holds is released as
// when the last window is closed. Signals are taken while this object lives,
// except those that were ignored when the program started (as nohup ignores
// SIGHUP); on systems without them it does nothing.
class QuitOnSignal : public QObject
{
    Q_OBJECT

  public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

    // The exit status for a run whose event loop returned status: the
    // shell's 128 + N when signal N ended it.
    int exitStatus(int status) const { return received_ != 0 ? 128 + received_ : status; }

  private:
    void takeSignal();

    QSocketNotifier* notifier_ = nullptr;
    int received_ = 0;
};

} // namespace quorvel
