// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_counter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <stdexcept>
#include <string>

namespace quorvel::bench {

PaintCounter::PaintCounter(QWidget* widget) : widget_(widget)
{
    widget->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    if (widget_)
        widget_->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the widget paints; the wait below
    // returns only after the event loop came back, so the paint is done.
    if (watched == widget_ && event->type() == QEvent::Paint) {
        ++count_;
        paintTimes_.push_back(std::chrono::steady_clock::now());
    }
    return false;
}

std::chrono::steady_clock::time_point PaintCounter::paintAfter(int seen) const
{
    if (seen < 0 || static_cast<std::size_t>(seen) >= paintTimes_.size())
        throw std::runtime_error("no paint came after paint " + std::to_string(seen));
    return paintTimes_[static_cast<std::size_t>(seen)];
}

void PaintCounter::waitForPaintAfter(int seen, double seconds) const
{
    QElapsedTimer timer;
    timer.start();
    while (count_ <= seen) {
        if (timer.elapsed() > static_cast<qint64>(seconds * 1000))
            throw std::runtime_error(
                "no paint of " +
                (widget_ ? widget_->objectName().toStdString() : std::string("a deleted widget")) +
                " came");
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace quorvel::bench
