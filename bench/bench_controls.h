#pragma once

#include "cipher_controls.h"

#include <array>
#include <string>

namespace quorvel::bench {

// Controls of a window that exists only in memory and does as little as a
// window can: a new text is moved in without being compared with the old one
// and the password filter is not run, so that a benchmark times the core and
// not the controls.
class BenchControls : public CipherControls
{
  public:
    std::string_view text(CipherBox box) const override;
    void setText(CipherBox box, TextBuffer text) override;
    void setRunEnabled(bool enabled) override { runEnabled = enabled; }
    void setProgressMaximum(std::int64_t maximum) override { progressMaximum = maximum; }
    void setProgressValue(std::int64_t value) override { progressValue = value; }
    void showMessage(const std::string& message) override { lastMessage = message; }

    bool runEnabled = true;
    std::int64_t progressMaximum = 0;
    std::int64_t progressValue = 0;
    std::string lastMessage; // empty while no message was shown

  private:
    std::array<TextBuffer, 3> boxes_;
};

} // namespace quorvel::bench
