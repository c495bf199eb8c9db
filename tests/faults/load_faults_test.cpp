// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fault_window.h"
#include "folder_state.h"
#include "load_faults.h"
#include "sparse_file.h"
#include "text_load.h"

#include <QLineEdit>

namespace quorvel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Puts the window through loads it must refuse: a case sets up a path in the scratch folder, the
// browse picks it, and the test checks the message, the emptied input box and the unchanged
// output. The folder is recorded in a callback that runs between the dialog and the load, so a
// change the case makes there doesn't count as the window's. The shared cases come first, then
// those from systemLoadFaults.
class LoadFaults : public FaultWindow, public ::testing::WithParamInterface<LoadFault>
{
};

TEST_P(LoadFaults, SaysWhyEmptiesTheInputBoxAndChangesNoFile)
{
    const LoadFault& c = GetParam();
    QWidget* window = openWithText("Form2");
    ASSERT_EQ(before(window), kEarlierText);
    const AnsiText output(after(window));
    // The output box must hold text first, or its staying the same after the refused load would
    // prove nothing.
    ASSERT_EQ(output, xored(kEarlierText, kEarlierKey));

    // Lives to the end of the test, so a file the case itself holds open is there for both
    // openHandlesOn calls and cancels out.
    HeldOpen held;
    const fs::path chosen = c.make(dir, held);
    const std::vector<std::string> heldBefore = openHandlesOn(chosen);
    std::vector<std::string> found; // the folder as the load finds it
    interposing.beforeNextAnswer([&] {
        // Cases with no late change pass nullptr, and calling an empty std::function throws.
        if (c.between)
            c.between(chosen);
        found = folderState(dir.path());
    });
    MessageBoxAnswerer answerer;
    browse(window, chosen);

    EXPECT_EQ(answerer.texts, QStringList{QString::fromStdString(c.message)});
    EXPECT_EQ(before(window), "");
    EXPECT_EQ(after(window), output);
    EXPECT_EQ(child<QLineEdit>(window, "txtFileName")->text(), toQString(chosen));
    EXPECT_TRUE(runEnabled(window));
    EXPECT_EQ(folderState(dir.path()), found);
    EXPECT_EQ(openHandlesOn(chosen), heldBefore) << "the refused file is still open";
}

// As a sparse file, more than the memory of any machine this runs on can
// hold twice (a load and a run), and no larger than wine lets a file be.
constexpr std::uintmax_t kBeyondMemory = 64ull << 30;
// Tied to kBeyondMemory: 64 << 30 is 68,719,476,736 bytes, which in units of 10^9 rounds to 68.7.
constexpr const char* kNoMemoryMessage =
    "Cannot open big.txt: there is not enough free memory to open a file of 68.7 GB.";

fs::path sparseFile(const ScratchFolder& d, const char* name, std::uintmax_t size)
{
    const fs::path file = d.write(name, "starts like text\r\n");
    growSparse(file, size);
    return file;
}

std::vector<LoadFault> loadFaults()
{
    std::vector<LoadFault> cases{
        LoadFault{"folder",
                  [](const ScratchFolder& d, HeldOpen&) {
                      fs::create_directory(d.path() / "notes.txt");
                      d.write("notes.txt/inside.txt", "inside");
                      return d.path() / "notes.txt";
                  },
                  nullptr, "Cannot open notes.txt: it is a folder, not a file."},
        LoadFault{"replaced_by_a_folder_after_the_dialog",
                  [](const ScratchFolder& d, HeldOpen&) { return d.write("notes.txt", "notes"); },
                  [](const fs::path& chosen) {
                      // The file must go first: a folder can't be created under a name that a
                      // regular file holds.
                      fs::remove(chosen);
                      fs::create_directory(chosen);
                  },
                  "Cannot open notes.txt: it is a folder, not a file."},
        LoadFault{"larger_than_free_memory",
                  [](const ScratchFolder& d, HeldOpen&) {
                      return sparseFile(d, "big.txt", kBeyondMemory);
                  },
                  nullptr, kNoMemoryMessage},
        LoadFault{"grown_past_free_memory_after_the_dialog",
                  [](const ScratchFolder& d, HeldOpen&) { return d.write("big.txt", "small"); },
                  [](const fs::path& chosen) { growSparse(chosen, kBeyondMemory); },
                  kNoMemoryMessage}};
    for (LoadFault& c : systemLoadFaults())
        cases.push_back(std::move(c));
    return cases;
}

// The case names become test names, so GoogleTest needs them unique across the shared and the
// system's cases, in letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, LoadFaults, ::testing::ValuesIn(loadFaults()),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace quorvel
