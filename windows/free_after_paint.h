// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text_buffer.h"

#include <QObject>
#include <vector>

namespace quorvel {

// Holds the buffers of texts a box no longer shows until the window has
// painted what replaced them, then frees them. Freeing a large text takes a
// while (a fraction of a millisecond per MiB), and the user should see the
// new text first instead of waiting for the old one to go.
class FreeAfterPaint : public QObject
{
  public:
    explicit FreeAfterPaint(QObject* parent);
    void hold(TextBuffer bytes);

  protected:
    bool event(QEvent* event) override;

  private:
    std::vector<TextBuffer> held_;
    bool posted_ = false;
};

} // namespace quorvel
