// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs a fuzz target's checks without libFuzzer: every file named, and every
// file in every folder named, goes once through LLVMFuzzerTestOneInput, as a
// fuzzing run starts with its corpus. A check that fails aborts with the
// property it found violated, after the name of the input.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The inputs a name stands for, in a fixed order.
std::vector<fs::path> inputsOf(const fs::path& name)
{
    std::vector<fs::path> inputs;
    if (!fs::is_directory(name)) {
        inputs.push_back(name);
        return inputs;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(name))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool read(const fs::path& file, std::vector<std::uint8_t>& bytes)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return in.gcount() == static_cast<std::streamsize>(bytes.size());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::size_t replayed = 0;
    std::vector<std::uint8_t> bytes;
    for (int i = 1; i < argc; ++i) {
        const fs::path name(argv[i]);
        std::error_code error;
        if (!fs::exists(name, error)) {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 1;
        }
        for (const fs::path& input : inputsOf(name)) {
            if (!read(input, bytes)) {
                std::fprintf(stderr, "%s: cannot be read\n", input.string().c_str());
                return 1;
            }
            std::fprintf(stderr, "%s (%zu bytes)\n", input.string().c_str(), bytes.size());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    std::printf("%zu inputs replayed, every check held\n", replayed);
    return 0;
}
