#include "fault_window.h"
#include "folder_state.h"
#include "text_load.h"

#include <QLineEdit>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Descriptors a case keeps open while the window loads, closed at its end.
class HeldOpen
{
  public:
    HeldOpen() = default;
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    ~HeldOpen()
    {
        for (const int fd : fds_)
            ::close(fd);
    }
    void add(int fd) { fds_.push_back(fd); }

  private:
    std::vector<int> fds_;
};

struct LoadFault
{
    const char* name;
    // Prepares the folder and returns the path the user picks.
    std::function<fs::path(const ScratchFolder&, HeldOpen&)> make;
    // Runs once the dialog has closed, before the window loads the file.
    std::function<void(const fs::path&)> between;
    const char* message;
};

void PrintTo(const LoadFault& c, std::ostream* out)
{
    *out << c.name;
}

// The descriptors of this process that name file.
std::vector<fs::path> openDescriptorsOf(const fs::path& file)
{
    std::error_code error;
    const fs::path wanted = fs::weakly_canonical(file, error);
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target == wanted)
            found.push_back(entry.path());
    }
    return found;
}

class LoadFaults : public FaultWindow, public ::testing::WithParamInterface<LoadFault>
{
};

TEST_P(LoadFaults, SaysWhyEmptiesTheInputBoxAndChangesNoFile)
{
    const LoadFault& c = GetParam();
    QWidget* window = openWithText("Form2");
    ASSERT_EQ(before(window), kEarlierText);
    const AnsiText output = after(window);
    ASSERT_EQ(output, xored(kEarlierText, kEarlierKey));

    HeldOpen held;
    const fs::path chosen = c.make(dir, held);
    const std::vector<fs::path> heldBefore = openDescriptorsOf(chosen);
    std::vector<std::string> found; // the folder as the load finds it
    interposing.beforeNextAnswer([&] {
        if (c.between)
            c.between(chosen);
        found = folderState(dir.path());
    });
    MessageBoxAnswerer answerer;
    browse(window, chosen);

    EXPECT_EQ(answerer.texts, QStringList{c.message});
    EXPECT_EQ(before(window), "");
    EXPECT_EQ(after(window), output);
    EXPECT_EQ(child<QLineEdit>(window, "txtFileName")->text(), toQString(chosen));
    EXPECT_TRUE(runEnabled(window));
    EXPECT_EQ(folderState(dir.path()), found);
    EXPECT_EQ(openDescriptorsOf(chosen), heldBefore) << "the refused file is still open";
}

fs::path sparseFile(const ScratchFolder& d, const char* name, std::uintmax_t size)
{
    const fs::path file = d.write(name, "starts like text\r\n");
    fs::resize_file(file, size);
    return file;
}

fs::path fifo(const ScratchFolder& d)
{
    const fs::path file = d.path() / "pipe.txt";
    if (::mkfifo(file.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO");
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFaults,
    ::testing::Values(
        LoadFault{"missing",
                  [](const ScratchFolder& d, HeldOpen&) { return d.path() / "notes.txt"; }, nullptr,
                  "Cannot open notes.txt: No such file or directory."},
        LoadFault{"removed_after_the_dialog",
                  [](const ScratchFolder& d, HeldOpen&) { return d.write("notes.txt", "notes"); },
                  [](const fs::path& chosen) { fs::remove(chosen); },
                  "Cannot open notes.txt: No such file or directory."},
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
                      fs::remove(chosen);
                      fs::create_directory(chosen);
                  },
                  "Cannot open notes.txt: it is a folder, not a file."},
        LoadFault{"fifo_without_a_writer",
                  [](const ScratchFolder& d, HeldOpen&) { return fifo(d); }, nullptr,
                  "Cannot open pipe.txt: it is not a regular file."},
        // A writer that never writes: reading would wait for ever.
        LoadFault{"fifo_with_a_silent_writer",
                  [](const ScratchFolder& d, HeldOpen& held) {
                      const fs::path file = fifo(d);
                      held.add(::open(file.c_str(), O_RDWR | O_CLOEXEC));
                      return file;
                  },
                  nullptr, "Cannot open pipe.txt: it is not a regular file."},
        LoadFault{"endless_device",
                  [](const ScratchFolder&, HeldOpen&) { return fs::path("/dev/zero"); }, nullptr,
                  "Cannot open zero: it is not a regular file."},
        LoadFault{"link_to_an_endless_device",
                  [](const ScratchFolder& d, HeldOpen&) {
                      fs::create_symlink("/dev/zero", d.path() / "zero.txt");
                      return d.path() / "zero.txt";
                  },
                  nullptr, "Cannot open zero.txt: it is not a regular file."},
        LoadFault{"dangling_link",
                  [](const ScratchFolder& d, HeldOpen&) {
                      fs::create_symlink("gone.txt", d.path() / "notes.txt");
                      return d.path() / "notes.txt";
                  },
                  nullptr, "Cannot open notes.txt: No such file or directory."},
        LoadFault{"link_loop",
                  [](const ScratchFolder& d, HeldOpen&) {
                      fs::create_symlink("b.txt", d.path() / "a.txt");
                      fs::create_symlink("a.txt", d.path() / "b.txt");
                      return d.path() / "a.txt";
                  },
                  nullptr, "Cannot open a.txt: Too many levels of symbolic links."},
        LoadFault{"larger_than_256_MiB",
                  [](const ScratchFolder& d, HeldOpen&) {
                      return sparseFile(d, "big.txt", kMaxLoadBytes + 1);
                  },
                  nullptr, "Cannot open big.txt: the file is larger than 256 MiB."},
        LoadFault{"grown_past_256_MiB_after_the_dialog",
                  [](const ScratchFolder& d, HeldOpen&) { return d.write("big.txt", "small"); },
                  [](const fs::path& chosen) { fs::resize_file(chosen, kMaxLoadBytes + 1); },
                  "Cannot open big.txt: the file is larger than 256 MiB."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvel
