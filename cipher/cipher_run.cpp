// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cipher_run.h"

#include "buffer_reuse.h"
#include "free_memory.h"
#include "size_in_words.h"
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

std::string noMemoryMessage(std::size_t size)
{
    return std::string(kMessageNoMemoryForRun) + sizeInWords(size) + ".";
}

} // namespace

void runCipher(CipherControls& controls)
{
    const AnsiText password = controls.text(CipherBox::Password).joined();
    if (password.empty()) {
        controls.showMessage(kMessageNoPassword);
        return;
    }
    const auto key = cipherKey(password);
    if (!key) {
        controls.showMessage(kMessageUnusablePassword);
        return;
    }

    // An edited txtBEfore is read where its pieces lie, never copied whole.
    const TextSpans input = controls.text(CipherBox::Before);
    const std::size_t total = input.size();
    // The output is written over txtAfter's old one where that fits, so that
    // a second run takes no more memory than the first.
    const std::size_t held = controls.bufferRoom(CipherBox::After);
    if (!memoryAvailable(addedBytes(held, total), {reusable(held, total) ? 0 : total})) {
        controls.showMessage(noMemoryMessage(total));
        return;
    }
    BufferReplacement output = replaceBuffer(controls.takeText(CipherBox::After), total);
    if (!output.room) {
        controls.setText(CipherBox::After, TextBuffer());
        controls.showMessage(noMemoryMessage(total));
        return;
    }
    TextBuffer& result = *output.room;

    // A bar whose maximum equals its minimum shows a busy animation.
    if (total > 0)
        controls.setProgressMaximum(static_cast<std::int64_t>(total));
    const std::size_t step = progressStep(total);
    std::size_t done = 0;
    std::size_t sinceShown = 0;
    for (std::string_view span : input) {
        while (!span.empty()) {
            const std::size_t count = std::min(span.size(), step - sinceShown);
            xorBytes(span.data(), result.grow(count), count, *key);
            span.remove_prefix(count);
            done += count;
            sinceShown += count;
            if (sinceShown == step || done == total) {
                controls.setProgressValue(static_cast<std::int64_t>(done));
                sinceShown = 0;
            }
        }
    }

    controls.setText(CipherBox::After, std::move(result));
    controls.freeWhenShown(std::move(output.freeWhenShown));
    controls.setProgressValue(0);
    controls.setRunEnabled(false);
}

} // namespace quorvel
