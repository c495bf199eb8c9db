// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_controls.h"
#include "file_cases.h"
#include "sample_texts.h"
#include "scratch_folder.h"
#include "text_load.h"

#include <functional>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::allByteValues;
using testing::FakeControls;
using testing::FileCase;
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
                                FileCase{"too_large",
                                         [](const ScratchFolder& d) {
                                             const auto big = d.write("big.txt", "");
                                             std::filesystem::resize_file(big, kMaxLoadBytes + 1);
                                             return big;
                                         },
                                         "Cannot open big.txt: the file is larger than 256 MiB."}};
    for (FileCase& c : testing::systemLoadRefusals())
        cases.push_back(std::move(c));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, LoadRefusals, ::testing::ValuesIn(loadRefusals()),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(Load, AFileOfExactlyTheLimitLoads)
{
    ScratchFolder dir;
    const auto file = dir.write("limit.txt", "");
    std::filesystem::resize_file(file, kMaxLoadBytes);
    const LoadResult result = readTextFile(file);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.text.size(), kMaxLoadBytes + 2);
}

} // namespace
} // namespace quorvel
