// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_controls.h"
#include "file_cases.h"
#include "sample_texts.h"
#include "scratch_folder.h"
#include "sparse_file.h"
#include "text_load.h"

#include <functional>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::allByteValues;
using testing::FakeControls;
using testing::FileCase;
using testing::growSparse;
using testing::ScratchFolder;

AnsiText bytes(const char* data, std::size_t size)
{
    return AnsiText(data, size);
}

struct LoadCase
{
    const char* name;
    AnsiText file;
    AnsiText loaded;
};

void PrintTo(const LoadCase& c, std::ostream* out)
{
    *out << c.name;
}

class LoadFixtures : public ::testing::TestWithParam<LoadCase>
{
};

TEST_P(LoadFixtures, LoadsTheFileBytesWithOneClosingLineEnd)
{
    ScratchFolder dir;
    const LoadCase& c = GetParam();
    FakeControls controls;
    controls.setText(CipherBox::Before, "old text");
    loadTextFile(dir.write("fixture.txt", c.file), controls);
    EXPECT_EQ(controls.text(CipherBox::Before), c.loaded);
    EXPECT_TRUE(controls.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFixtures,
    ::testing::Values(LoadCase{"crlf_ended", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
                      LoadCase{"crlf_unended", "one\r\ntwo", "one\r\ntwo\r\n"},
                      LoadCase{"empty", "", ""},
                      LoadCase{"empty_line_inside", "one\r\n\r\ntwo\r\n", "one\r\n\r\ntwo\r\n"},
                      LoadCase{"only_crlf", "\r\n", "\r\n"},
                      // A lone LF or CR is an ordinary character of its line.
                      LoadCase{"lf_ended", "one\ntwo\n", "one\ntwo\n\r\n"},
                      LoadCase{"lone_cr", "one\rtwo", "one\rtwo\r\n"},
                      LoadCase{"ends_in_cr", "one\r", "one\r\r\n"},
                      LoadCase{"lf_cr", "one\n\r", "one\n\r\r\n"},
                      LoadCase{"nul_bytes", bytes("a\0b\0\r\n", 6), bytes("a\0b\0\r\n", 6)},
                      LoadCase{"ctrl_z",
                               "a\x1A"
                               "b",
                               "a\x1A"
                               "b\r\n"},
                      LoadCase{"all_bytes", allByteValues(), allByteValues() + "\r\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// As a sparse file, more than the memory of any machine this runs on can
// hold twice (a load and a run), and no larger than wine lets a file be.
constexpr std::uint64_t kBeyondMemory = 64ull << 30;

class LoadRefusals : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(LoadRefusals, SaysWhyAndLeavesTheBoxEmpty)
{
    ScratchFolder dir;
    const FileCase& c = GetParam();
    FakeControls controls;
    controls.setText(CipherBox::Before, "old text");
    loadTextFile(c.make(dir), controls);
    EXPECT_EQ(controls.text(CipherBox::Before), "");
    EXPECT_EQ(controls.messages, std::vector<std::string>{c.message});
}

std::vector<FileCase> loadRefusals()
{
    std::vector<FileCase> cases{FileCase{"folder",
                                         [](const ScratchFolder& d) {
                                             std::filesystem::create_directory(d.path() /
                                                                               "notes.txt");
                                             return d.path() / "notes.txt";
                                         },
                                         "Cannot open notes.txt: it is a folder, not a file."},
                                FileCase{"larger_than_free_memory",
                                         [](const ScratchFolder& d) {
                                             const auto big = d.write("big.txt", "");
                                             growSparse(big, kBeyondMemory);
                                             return big;
                                         },
                                         "Cannot open big.txt: there is not enough free memory to "
                                         "open a file of 68.7 GB."}};
    for (FileCase& c : testing::systemLoadRefusals())
        cases.push_back(std::move(c));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, LoadRefusals, ::testing::ValuesIn(loadRefusals()),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(Load, AFileOfHundredsOfMebibytesLoadsWhole)
{
    ScratchFolder dir;
    const auto file = dir.write("large.txt", "");
    constexpr std::uint64_t size = 300ull * 1024 * 1024;
    growSparse(file, size);
    const LoadResult result = readTextFile(file);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.text.size(), size + 2);
}

// A load reads into the buffer of the text it replaces where that has the
// room, so that loading the same file again takes no more memory; a buffer
// too small for the new text is freed before the new one is made, one much
// larger only once the new text is shown.
TEST(Load, ReusesTheBoxsBufferOrFreesItAfterTheNewTextIsShown)
{
    ScratchFolder dir;
    const auto small = dir.write("small.txt", "small");
    const auto large = dir.write("large.txt", std::string(1024 * 1024, 'x'));
    FakeControls controls;

    loadTextFile(large, controls);
    const std::size_t room = controls.bufferRoom(CipherBox::Before);
    const char* const bytes = controls.text(CipherBox::Before).begin()->data();
    loadTextFile(large, controls);
    EXPECT_EQ(controls.bufferRoom(CipherBox::Before), room);
    EXPECT_EQ(controls.text(CipherBox::Before).begin()->data(), bytes);
    EXPECT_TRUE(controls.freedWhenShown.empty());

    loadTextFile(small, controls);
    EXPECT_EQ(controls.text(CipherBox::Before), "small\r\n");
    EXPECT_EQ(controls.freedWhenShown, std::vector<std::size_t>{room});
    EXPECT_TRUE(controls.messages.empty());
}

} // namespace
} // namespace quorvel
