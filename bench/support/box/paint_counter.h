// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <vector>

namespace quorvel::bench {

// Counts the paint events a widget receives, so that a benchmark can tell
// when what it changed has been drawn.
class PaintCounter : public QObject
{
  public:
    explicit PaintCounter(QWidget* widget);
    ~PaintCounter() override;

    int count() const { return count_; }
    // When the paint event that made the count seen + 1 arrived, as the
    // widget was about to paint.
    std::chrono::steady_clock::time_point paintAfter(int seen) const;
    // Lets the event loop run until a paint event arrived after the count
    // read as seen; throws std::runtime_error when none comes within seconds.
    void waitForPaintAfter(int seen, double seconds = 60) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> widget_;
    int count_ = 0;
    std::vector<std::chrono::steady_clock::time_point> paintTimes_; // one a paint
};

} // namespace quorvel::bench
