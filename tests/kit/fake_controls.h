// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cipher_controls.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::testing {

// Controls of a window that exists only in memory. Changing the password box
// runs the filter, nested, as a real window does.
class FakeControls : public CipherControls
{
  public:
    FakeControls();

    TextSpans text(CipherBox box) const override;
    void setText(CipherBox box, TextBuffer text) override;
    std::size_t bufferRoom(CipherBox box) const override;
    TextBuffer takeText(CipherBox box) override;
    void freeWhenShown(TextBuffer bytes) override;
    void setRunEnabled(bool enabled) override { runEnabled = enabled; }
    void setProgressMaximum(std::int64_t maximum) override;
    void setProgressValue(std::int64_t value) override;
    void showMessage(const std::string& message) override { messages.push_back(message); }

    // What a user typing into the password box does: the box changes, then
    // the filter runs.
    void typeIntoPassword(const std::string& keys);

    bool runEnabled = true;
    std::int64_t progressMaximum = 100;
    std::int64_t progressValue = 0;
    std::vector<std::int64_t> progressValues; // every value set, in order
    std::vector<std::string> messages;
    int passwordChanges = 0; // how often the password box changed
    // When not 0, txtBEfore and txtAfter hand their texts out in spans of
    // this many bytes (the last one shorter), as an edited box does.
    std::size_t spanLength = 0;
    // The room of each buffer (not an empty one) handed to freeWhenShown(),
    // in order.
    std::vector<std::size_t> freedWhenShown;

  private:
    std::array<TextBuffer, 3> boxes_;
};

} // namespace quorvel::testing
