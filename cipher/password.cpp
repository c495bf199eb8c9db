#include "password.h"

#include <algorithm>
#include <limits>

namespace quorvel {

bool isNumber(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<CipherKey> toCipherKey(std::string_view text)
{
    if (!isNumber(text))
        return std::nullopt;
    constexpr std::int64_t limit = std::numeric_limits<CipherKey>::max();
    std::int64_t value = 0;
    for (char digit : text) {
        value = value * 10 + (digit - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<CipherKey>(value);
}

void filterPassword(CipherControls& controls)
{
    if (!isNumber(controls.text(TextBox::Password)))
        controls.setText(TextBox::Password, AnsiText());
}

} // namespace quorvel
