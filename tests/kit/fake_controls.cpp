// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_controls.h"

#include "password.h"

namespace quorvel::testing {

FakeControls::FakeControls() = default;

std::string_view FakeControls::text(CipherBox box) const
{
    return boxes_[static_cast<std::size_t>(box)];
}

void FakeControls::setText(CipherBox box, TextBuffer text)
{
    TextBuffer& held = boxes_[static_cast<std::size_t>(box)];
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
    for (char key : keys)
        setText(CipherBox::Password, AnsiText(text(CipherBox::Password)) + key);
}

} // namespace quorvel::testing
