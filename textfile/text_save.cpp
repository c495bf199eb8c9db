// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_save.h"

#include "file_message.h"
#include "file_path.h"
#include "output_file.h"
#include "save_refusal.h"

namespace quorvel {
namespace {

constexpr std::string_view kVerb = "Cannot save";
constexpr std::string_view kLineEnd = "\r\n";

// The text is written span by span, as its box holds it.
std::optional<SaveFailure> writeAndCommit(OutputFile& out, const TextSpans& text)
{
    for (const std::string_view span : text)
        if (auto failure = out.write(span))
            return failure;
    if (auto failure = out.write(kLineEnd))
        return failure;
    return out.commit();
}

// A new file takes the old one's place once it holds the whole text, so
// that a failed save leaves the old file whole; where that would lose
// something the old file has, the text is written into the file itself.
std::optional<SaveFailure> save(const std::filesystem::path& file, const TextSpans& text)
{
    OutputFile::Opened opened = OutputFile::replacement(file);
    if (opened.file)
        return writeAndCommit(*opened.file, text);
    if (!opened.failure.writeInPlace)
        return opened.failure;
    opened = OutputFile::inPlace(file, text.size() + kLineEnd.size());
    if (!opened.file)
        return opened.failure;
    return writeAndCommit(*opened.file, text);
}

// What the file holds after a failure that changed it.
std::string whatIsLeft(const SaveFailure& failure)
{
    switch (failure.left) {
    case FileLeft::AsItWas:
        break;
    case FileLeft::PartOfTheNewText:
        return "the file now holds only part of the new text";
    case FileLeft::NewTextThenOldEnd:
        return "the file now holds the new text followed by the end of the old one";
    case FileLeft::NewTextMaybeNotKept:
        return "the file now holds the new text, but the disk may not have kept it";
    }
    return {};
}

std::string message(const std::filesystem::path& file, const SaveFailure& failure)
{
    std::string reason = failure.reason;
    if (const std::string left = whatIsLeft(failure); !left.empty()) {
        if (reason.ends_with('.'))
            reason.pop_back();
        reason += "; " + left;
    }
    return fileMessage(kVerb, file, reason);
}

} // namespace

std::optional<std::string> writeTextFile(const std::filesystem::path& file, const TextSpans& text)
{
    if (auto reason = saveRefusal(file))
        return fileMessage(kVerb, file, *reason);
    // A name the windows could not show as it is would be a file the user
    // can't find by the name they read.
    if (!qStringFromPath(file))
        return fileMessage(kVerb, file, "its name is not valid text in this system's encoding");
    if (auto failure = save(file, text))
        return message(file, *failure);
    return std::nullopt;
}

void saveTextFile(const std::filesystem::path& file, CipherControls& controls)
{
    if (auto message = writeTextFile(file, controls.text(CipherBox::After)))
        controls.showMessage(*message);
}

} // namespace quorvel
