// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever the file is, loading it either gives exactly its bytes, followed
// by one CR LF unless it is empty or already ends in CR LF, or refuses it
// with a message that names it and says why, leaving the input box empty;
// and the load changes nothing in the folder. The input chooses the kind of
// file (regular, folder, FIFO, link, too large, vanished) and its bytes.

#include "fake_controls.h"
#include "fuzz_check.h"
#include "scratch_folder.h"
#include "text_load.h"

#include <cstdint>
#include <filesystem>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using quorvel::AnsiText;
using quorvel::CipherBox;

enum class Kind
{
    Regular,
    LinkToRegular,
    Folder,
    LinkToFolder,
    Fifo,
    TooLarge,
    Vanished,
    DanglingLink,
    kMaxValue = DanglingLink, // for FuzzedDataProvider
};

AnsiText expectedText(const AnsiText& bytes)
{
    const bool endsInCrLf =
        bytes.size() >= 2 && bytes[bytes.size() - 2] == '\r' && bytes[bytes.size() - 1] == '\n';
    return bytes.empty() || endsInCrLf ? bytes : bytes + "\r\n";
}

// Makes the file of the kind asked for and returns the message its load
// must show, or nothing when it must load.
std::optional<std::string> make(Kind kind, const quorvel::testing::ScratchFolder& folder,
                                const AnsiText& bytes)
{
    const fs::path file = folder.path() / "input.txt";
    const fs::path target = folder.path() / "target";
    const std::string cannot = "Cannot open input.txt: ";
    switch (kind) {
    case Kind::Regular:
        folder.write("input.txt", bytes);
        return std::nullopt;
    case Kind::LinkToRegular:
        folder.write("target", bytes);
        fs::create_symlink(target, file);
        return std::nullopt;
    case Kind::Folder:
        fs::create_directory(file);
        return cannot + "it is a folder, not a file.";
    case Kind::LinkToFolder:
        fs::create_directory(target);
        fs::create_symlink(target, file);
        return cannot + "it is a folder, not a file.";
    case Kind::Fifo:
        FUZZ_CHECK(::mkfifo(file.c_str(), 0600) == 0);
        return cannot + "it is not a regular file.";
    case Kind::TooLarge:
        folder.write("input.txt", bytes);
        // Far more memory than any machine has, as a sparse file.
        fs::resize_file(file, (8ull << 40) + bytes.size());
        return cannot + "there is not enough free memory to open a file of 8.8 TB.";
    case Kind::Vanished:
        folder.write("input.txt", bytes);
        fs::remove(file);
        return cannot + "No such file or directory.";
    case Kind::DanglingLink:
        fs::create_symlink(target, file);
        return cannot + "No such file or directory.";
    }
    return std::nullopt;
}

// Every entry of the folder with its kind and size.
std::vector<std::string> stateOf(const fs::path& folder)
{
    std::vector<std::string> state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        std::string line = entry.path().filename().string();
        line += ' ';
        line += std::to_string(static_cast<int>(status.type()));
        if (status.type() == fs::file_type::regular) {
            line += ' ';
            line += std::to_string(fs::file_size(entry.path()));
        }
        state.push_back(line);
    }
    std::sort(state.begin(), state.end());
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const Kind kind = input.ConsumeEnum<Kind>();
    const AnsiText bytes = input.ConsumeRemainingBytesAsString();
    const quorvel::testing::ScratchFolder folder;
    const std::optional<std::string> refusal = make(kind, folder, bytes);
    const fs::path file = folder.path() / "input.txt";
    const auto before = stateOf(folder.path());

    quorvel::testing::FakeControls controls;
    controls.setText(CipherBox::Before, "what was there before");
    quorvel::loadTextFile(file, controls);
    if (refusal) {
        FUZZ_CHECK(controls.messages == std::vector<std::string>{*refusal});
        FUZZ_CHECK(controls.text(CipherBox::Before).empty());
    } else {
        FUZZ_CHECK(controls.messages.empty());
        FUZZ_CHECK(controls.text(CipherBox::Before) == expectedText(bytes));
    }
    FUZZ_CHECK(stateOf(folder.path()) == before);
    return 0;
}
