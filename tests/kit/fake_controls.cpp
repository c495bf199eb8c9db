// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_controls.h"

#include "password.h"

#include <utility>

namespace quorvel::testing {

// Keeps the boxes' texts in memory and records what is done to them in public fields that a test
// reads afterwards. setText() stores the new text first, so the password filter it then runs
// already reads that text through text().
FakeControls::FakeControls() = default;

TextSpans FakeControls::text(CipherBox box) const
{
    const std::string_view whole = boxes_[static_cast<std::size_t>(box)];
    if (spanLength == 0 || box == CipherBox::Password)
        return whole;
    TextSpans spans;
    for (std::size_t at = 0; at < whole.size(); at += spanLength)
        spans.append(whole.substr(at, spanLength));
    return spans;
}

std::size_t FakeControls::bufferRoom(CipherBox box) const
{
    return boxes_[static_cast<std::size_t>(box)].capacity();
}

TextBuffer FakeControls::takeText(CipherBox box)
{
    // A plain exchange, not setText(): emptying the password box this way counts no change and
    // runs no filter.
    return std::exchange(boxes_[static_cast<std::size_t>(box)], TextBuffer());
}

void FakeControls::freeWhenShown(TextBuffer bytes)
{
    if (bytes.capacity() > 0)
        freedWhenShown.push_back(bytes.capacity());
}

void FakeControls::setText(CipherBox box, TextBuffer text)
{
    TextBuffer& held = boxes_[static_cast<std::size_t>(box)];
    // Setting an equal text is no change: it is not counted, and the filter does not run again.
    if (held == text.view())
        return;
    held = std::move(text);
    if (box == CipherBox::Password) {
        ++passwordChanges;
        filterPassword(*this);
    }
}

void FakeControls::setProgressMaximum(std::int64_t maximum)
{
    progressMaximum = maximum;
}

void FakeControls::setProgressValue(std::int64_t value)
{
    progressValue = value;
    progressValues.push_back(value);
}

void FakeControls::typeIntoPassword(const std::string& keys)
{
    // Each key is added to what the box holds once the filter has run for the key before.
    for (char key : keys)
        setText(CipherBox::Password, text(CipherBox::Password).joined() + key);
}

} // namespace quorvel::testing
