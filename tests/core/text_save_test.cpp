// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_controls.h"
#include "file_cases.h"
#include "scratch_folder.h"
#include "sparse_file.h"
#include "text_load.h"
#include "text_save.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::FakeControls;
using testing::FileCase;
using testing::growSparse;
using testing::readBytes;
using testing::ScratchFolder;

// Saves the output box into a scratch folder and compares the bytes on disk, the messages and the
// folder's entries with what is expected. Small texts go through saveTextFile and FakeControls,
// while the large round trip calls readTextFile and writeTextFile directly. Refusals come from a
// table whose make functions prepare the folder and return the target path.
TEST(Save, WritesTheOutputBoxFollowedByCrLf)
{
    // The explicit size keeps the NUL bytes, at which a plain literal would end. The last text
    // already ends in CR LF and still gets another, unlike in a load.
    const AnsiText texts[] = {"", "hello", AnsiText("\0\r\n\xFF\0", 5), "two\r\nlines\r\n"};
    for (const AnsiText& text : texts) {
        ScratchFolder dir;
        FakeControls controls;
        controls.setText(CipherBox::After, text);
        saveTextFile(dir.path() / "out.txt", controls);
        EXPECT_TRUE(controls.messages.empty());
        EXPECT_EQ(readBytes(dir.path() / "out.txt"), text + "\r\n");
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});
    }
}

TEST(Save, SavingTwiceKeepsOnlyTheSecondText)
{
    ScratchFolder dir;
    FakeControls controls;
    controls.setText(CipherBox::After, "a much longer first text");
    saveTextFile(dir.path() / "out.txt", controls);
    // The second file is 7 bytes against 26 for the first, so a tail left from the old contents
    // would show.
    controls.setText(CipherBox::After, "short");
    saveTextFile(dir.path() / "out.txt", controls);
    EXPECT_EQ(readBytes(dir.path() / "out.txt"), "short\r\n");
}

// A file of hundreds of MiB: the load adds a CR LF, the encrypted save
// another, the decrypted save one more. Every file saved loads again.
TEST(Save, ALargeFileEncryptedAndDecryptedLoadsAtEveryStep)
{
    constexpr std::uint64_t size = 300ull * 1024 * 1024;
    ScratchFolder dir;
    const auto original = dir.write("original.txt", "");
    growSparse(original, size);
    std::filesystem::path file = original;
    // Each pass reads the file the previous one wrote. The first load gives size + 2 and its save
    // size + 4; the second load adds nothing, and its save gives size + 6.
    for (const char* saved : {"encrypted.txt", "decrypted.txt"}) {
        LoadResult loaded = readTextFile(file);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        file = dir.path() / saved;
        // writeTextFile returns the message of a failure, and nothing when the file was written.
        const auto message = writeTextFile(file, loaded.text);
        ASSERT_FALSE(message.has_value()) << *message;
    }
    EXPECT_EQ(std::filesystem::file_size(file), size + 6);
    const LoadResult last = readTextFile(file);
    ASSERT_TRUE(last.ok()) << last.error;
    // The file ends in CR LF by now, so this load keeps its length.
    EXPECT_EQ(last.text.size(), size + 6);
}

class SaveFailures : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(SaveFailures, SaysWhyAndLeavesEverythingAsItWas)
{
    ScratchFolder dir;
    const FileCase& c = GetParam();
    dir.write("keep.txt", "untouched");
    const auto target = c.make(dir);
    // Taken after make, which may itself add entries such as the folder named out.txt; only
    // changes made by the save then count.
    const auto before = dir.entries();

    FakeControls controls;
    controls.setText(CipherBox::After, "new text");
    saveTextFile(target, controls);

    EXPECT_EQ(controls.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(dir.entries(), before) << "a temporary file was left, or a file was made";
    EXPECT_EQ(readBytes(dir.path() / "keep.txt"), "untouched");
}

std::vector<FileCase> saveFailures()
{
    std::vector<FileCase> cases{
        FileCase{"missing_folder",
                 [](const ScratchFolder& d) { return d.path() / "gone" / "out.txt"; },
                 "Cannot save out.txt: its folder does not exist."},
        FileCase{"over_a_folder",
                 [](const ScratchFolder& d) {
                     std::filesystem::create_directory(d.path() / "out.txt");
                     return d.path() / "out.txt";
                 },
                 "Cannot save out.txt: it is a folder, not a file."}};
    for (FileCase& c : testing::systemSaveFailures())
        cases.push_back(std::move(c));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFailures, ::testing::ValuesIn(saveFailures()),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace quorvel
