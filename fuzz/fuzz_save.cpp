// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts saved one after another over the same file: each save leaves exactly
// the text followed by CR LF, which loads back as just that, and nothing else
// is ever left in the folder (no temporary file of the save). A file with a
// second name (a hard link) is written in place, longer or shorter than it
// was: both names hold the same bytes.

#include "fuzz_check.h"
#include "scratch_folder.h"
#include "text_load.h"
#include "text_save.h"

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const quorvel::testing::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "saved.txt";
    const std::filesystem::path other = folder.path() / "other-name.txt";
    FuzzedDataProvider input(data, size);
    std::filesystem::remove(other);
    std::vector<std::string> names{"saved.txt"};
    if (input.ConsumeBool()) {
        folder.write("saved.txt", input.ConsumeRandomLengthString(64));
        if (input.ConsumeBool()) {
            std::filesystem::create_hard_link(file, other);
            // The folder's entries come in the order of their names.
            names = {"other-name.txt", "saved.txt"};
        }
    } else {
        std::filesystem::remove(file);
    }

    for (int save = 0; save < 4 && input.remaining_bytes() > 0; ++save) {
        const quorvel::AnsiText text = input.ConsumeRandomLengthString(4096);
        FUZZ_CHECK(!quorvel::writeTextFile(file, text).has_value());
        FUZZ_CHECK(quorvel::testing::readBytes(file) == text + "\r\n");
        FUZZ_CHECK(folder.entries() == names);
        FUZZ_CHECK(names.size() == 1 || quorvel::testing::readBytes(other) == text + "\r\n");
        const quorvel::LoadResult loaded = quorvel::readTextFile(file);
        FUZZ_CHECK(loaded.ok() && loaded.text == text + "\r\n");
    }
    return 0;
}
