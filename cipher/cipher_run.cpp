// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cipher_run.h"

#include "xor_transform.h"

#include <algorithm>

namespace quorvel {
namespace {

// How many characters the run transforms between two progress updates: the
// bar moves about a hundred times in a long run, not once per character.
std::size_t progressStep(std::size_t total)
{
    constexpr std::size_t minimumStep = 64 * 1024;
    return std::max<std::size_t>(minimumStep, total / 100 + 1);
}

} // namespace

void runCipher(CipherControls& controls)
{
    const std::string_view password = controls.text(CipherBox::Password);
    if (password.empty()) {
        controls.showMessage(kMessageNoPassword);
        return;
    }
    const auto key = cipherKey(password);
    if (!key) {
        controls.showMessage(kMessageUnusablePassword);
        return;
    }

    const std::string_view input = controls.text(CipherBox::Before);
    const std::size_t total = input.size();
    // A bar whose maximum equals its minimum shows a busy animation.
    if (total > 0)
        controls.setProgressMaximum(static_cast<std::int64_t>(total));

    TextBuffer result = TextBuffer::withRoom(total);
    const std::size_t step = progressStep(total);
    for (std::size_t done = 0; done < total;) {
        const std::size_t count = std::min(step, total - done);
        xorBytes(input.data() + done, result.grow(count), count, *key);
        done += count;
        controls.setProgressValue(static_cast<std::int64_t>(done));
    }

    controls.setText(CipherBox::After, std::move(result));
    controls.setProgressValue(0);
    controls.setRunEnabled(false);
}

} // namespace quorvel
