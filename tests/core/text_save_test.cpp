#include "child_process.h"
#include "fake_controls.h"
#include "scratch_folder.h"
#include "text_save.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace quorvel {
namespace {

using testing::FakeControls;
using testing::readBytes;
using testing::ScratchFolder;

TEST(Save, WritesTheOutputBoxFollowedByCrLf)
{
    const AnsiText texts[] = {"", "hello", AnsiText("\0\r\n\xFF\0", 5), "two\r\nlines\r\n"};
    for (const AnsiText& text : texts) {
        ScratchFolder dir;
        FakeControls controls;
        controls.setText(TextBox::After, text);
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
    controls.setText(TextBox::After, "a much longer first text");
    saveTextFile(dir.path() / "out.txt", controls);
    controls.setText(TextBox::After, "short");
    saveTextFile(dir.path() / "out.txt", controls);
    EXPECT_EQ(readBytes(dir.path() / "out.txt"), "short\r\n");
}

TEST(Save, KeepsThePermissionsOfTheFileItReplaces)
{
    ScratchFolder dir;
    const auto file = dir.write("out.txt", "old");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
    ASSERT_FALSE(writeTextFile(file, "new").has_value());
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

struct FailedSave
{
    const char* name;
    // Prepares the scratch folder and returns the target to save to.
    std::function<std::filesystem::path(const ScratchFolder&)> make;
    const char* message;
};

void PrintTo(const FailedSave& c, std::ostream* out)
{
    *out << c.name;
}

class SaveFailures : public ::testing::TestWithParam<FailedSave>
{
};

TEST_P(SaveFailures, SaysWhyAndLeavesEverythingAsItWas)
{
    ScratchFolder dir;
    const FailedSave& c = GetParam();
    dir.write("keep.txt", "untouched");
    const auto target = c.make(dir);
    const auto before = dir.entries();

    FakeControls controls;
    controls.setText(TextBox::After, "new text");
    saveTextFile(target, controls);

    EXPECT_EQ(controls.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(dir.entries(), before) << "a temporary file was left, or a file was made";
    EXPECT_EQ(readBytes(dir.path() / "keep.txt"), "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveFailures,
    ::testing::Values(FailedSave{"missing_folder",
                                 [](const ScratchFolder& d) {
                                     return d.path() / "gone" / "out.txt";
                                 },
                                 "Cannot save out.txt: its folder does not exist."},
                      FailedSave{"over_a_folder",
                                 [](const ScratchFolder& d) {
                                     std::filesystem::create_directory(d.path() / "out.txt");
                                     return d.path() / "out.txt";
                                 },
                                 "Cannot save out.txt: it is a folder, not a file."},
                      // Qt can't hold this name unchanged; writing under the
                      // name it would make of it would save another file.
                      FailedSave{"name_not_valid_utf8",
                                 [](const ScratchFolder& d) { return d.path() / "out\xFF.txt"; },
                                 "Cannot save out\xFF.txt: its name is not valid text in this "
                                 "system's encoding."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Save, AWriteThatFailsPartWayLeavesTheOldFileWhole)
{
    ScratchFolder dir;
    const auto file = dir.write("out.txt", "the old contents");
    const AnsiText big(1 << 20, 'x');
    const std::string message = testing::runWithFileSizeLimit(
        64 * 1024, [&] { return writeTextFile(file, big).value_or("saved"); });
    EXPECT_EQ(message, "Cannot save out.txt: File too large.");
    EXPECT_EQ(readBytes(file), "the old contents");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});
}

TEST(Save, AFolderThatCannotBeWrittenIsReported)
{
    ScratchFolder dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    const auto locked = dir.path() / "locked";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                    std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const std::string message = testing::runAsUnprivilegedUser([&] {
        FakeControls controls;
        controls.setText(TextBox::After, "text");
        saveTextFile(locked / "out.txt", controls);
        return controls.messages.size() == 1 ? controls.messages[0] : std::string("saved");
    });
    EXPECT_EQ(message.rfind("Cannot save out.txt: ", 0), 0u) << message;
    EXPECT_NE(message.find("ermission denied"), std::string::npos) << message;
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

} // namespace
} // namespace quorvel
