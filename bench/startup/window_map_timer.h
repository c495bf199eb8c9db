// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quorvel::bench {

// An X display of its own (Xvfb, started here, unless DISPLAY names one),
// on which programs are started and timed from exec to the map of their
// first window, as the X server sees it.
class WindowMapTimer
{
  public:
    WindowMapTimer();
    ~WindowMapTimer();
    WindowMapTimer(const WindowMapTimer&) = delete;
    WindowMapTimer& operator=(const WindowMapTimer&) = delete;

    // Starts program with arguments, waits until it maps a top-level window,
    // ends it; returns the milliseconds from the start to the map. Throws
    // std::runtime_error when it maps none within a few seconds.
    double timeToFirstMap(const std::string& program, const std::vector<std::string>& arguments);

  private:
    struct Display;
    std::unique_ptr<Display> display_;
};

} // namespace quorvel::bench
