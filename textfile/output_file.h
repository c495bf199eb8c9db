// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

// What the file the user named holds after a save failed.
enum class FileLeft
{
    AsItWas,            // the old bytes, or no file where there was none
    PartOfTheNewText,   // written over in place, the new text not whole
    NewTextThenOldEnd,  // the new text, then the rest of the longer old one
    NewTextMaybeNotKept // the new text, which the disk may not have kept
};

// Why a step of a save failed, in words for the user in UTF-8, and what the
// file holds after it.
struct SaveFailure
{
    std::string reason;
    FileLeft left = FileLeft::AsItWas;
    // A new file put in the old one's place would lose something the old one
    // has, or can't be made beside it: write the old file in place instead.
    bool writeInPlace = false;
};

// The file a save writes, through the system's own calls
// (output_file_unix.cpp, output_file_win.cpp): either a replacement, made
// beside the file it takes the place of and put there only once it holds the
// whole text, or the existing file itself, written over in place. A
// replacement not committed is removed; a file written in place stays as far
// as it was written.
class OutputFile
{
  public:
    struct Opened;

    // A new file that takes file's place on commit(), or its name if there
    // is no such file yet. An existing file's owner, group, permissions and
    // other attributes are carried over; failure.writeInPlace says when one
    // can't be, when the old file has what no new file would (other hard
    // links), or when the folder takes no new file.
    static Opened replacement(const std::filesystem::path& file);

    // The existing file, to be written over from its start with size bytes.
    static Opened inPlace(const std::filesystem::path& file, std::uint64_t size);

    // Writes bytes after those written before.
    std::optional<SaveFailure> write(std::string_view bytes);

    // Makes what was written the file's whole content, on the disk: a
    // replacement is synced and put in the old file's place; a file
    // written in place is synced and cut to what was written.
    std::optional<SaveFailure> commit();

    struct State; // what each system keeps of the open file

  private:
    // Ends what the save left undone, as each system must.
    struct Discard
    {
        void operator()(State* state) const;
    };

    explicit OutputFile(std::unique_ptr<State, Discard> state) : state_(std::move(state)) {}

    std::unique_ptr<State, Discard> state_;
};

struct OutputFile::Opened
{
    std::optional<OutputFile> file; // the open file, or nothing
    SaveFailure failure;            // why it could not be opened

    static Opened notOpened(std::string reason)
    {
        Opened opened;
        opened.failure.reason = std::move(reason);
        return opened;
    }
    // A replacement would lose what the file has, or can't be made.
    static Opened inPlaceInstead(std::string reason)
    {
        Opened opened = notOpened(std::move(reason));
        opened.failure.writeInPlace = true;
        return opened;
    }
};

} // namespace quorvel
