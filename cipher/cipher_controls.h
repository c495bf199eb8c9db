// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "text_buffer.h"
#include "text_spans.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// The text boxes of a working window that the cipher and the text files use.
enum class CipherBox
{
    Password, // txtPassword
    Before,   // txtBEfore
    After,    // txtAfter
};

// The controls of one working window, as the cipher and the text files see
// them. The Qt windows implement this; tests fake it.
class CipherControls
{
  public:
    virtual ~CipherControls() = default;

    // The box's text exactly as the program last set it, or as the user's
    // edits left it, in the spans of bytes the box holds it in. The bytes
    // stay valid until the box changes.
    virtual TextSpans text(CipherBox box) const = 0;
    // Replaces the box's text, which the box keeps. Changing txtPassword runs
    // its filter again, within this call; setting a box to the text it holds
    // changes nothing.
    virtual void setText(CipherBox box, TextBuffer text) = 0;

    // txtBEfore and txtAfter only. The room of the buffer that the box's text
    // was set in: what takeText() would hand back.
    virtual std::size_t bufferRoom(CipherBox box) const = 0;
    // Empties the box and hands back the buffer its text was set in, for its
    // next text to be written into (what the bytes then hold means nothing).
    // The box shows nothing of this: the caller sets the next text, or the
    // empty one, before its handler ends.
    virtual TextBuffer takeText(CipherBox box) = 0;
    // Frees bytes once the window has shown the boxes' new texts, so that
    // the user does not wait for a large old text to be freed.
    virtual void freeWhenShown(TextBuffer bytes) = 0;

    // cmdEncrypt.
    virtual void setRunEnabled(bool enabled) = 0;

    // ProgressBar1; its minimum is 0.
    virtual void setProgressMaximum(std::int64_t maximum) = 0;
    virtual void setProgressValue(std::int64_t value) = 0;

    // A modal message box with one OK button and no icon; returns when the
    // user has closed it. The message is UTF-8.
    virtual void showMessage(const std::string& message) = 0;
};

} // namespace quorvel
