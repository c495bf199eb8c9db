// Any file content loads as exactly its bytes, followed by one CR LF unless
// it is empty or already ends in CR LF.

#include "fake_controls.h"
#include "fuzz_check.h"
#include "text_load.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using quorvel::AnsiText;
using quorvel::TextBox;

// A folder of this process's own under the temporary folder, holding the one
// file that every input is written to.
class ScratchFile
{
  public:
    ScratchFile()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvel-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        folder_ = pattern;
        path_ = folder_ / "input.txt";
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    void write(const std::uint8_t* data, std::size_t size) const
    {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        FUZZ_CHECK(fd >= 0);
        while (size > 0) {
            const ssize_t written = ::write(fd, data, size);
            FUZZ_CHECK(written > 0);
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        FUZZ_CHECK(::close(fd) == 0);
    }

  private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

AnsiText expectedText(const AnsiText& bytes)
{
    const bool endsInCrLf =
        bytes.size() >= 2 && bytes[bytes.size() - 2] == '\r' && bytes[bytes.size() - 1] == '\n';
    return bytes.empty() || endsInCrLf ? bytes : bytes + "\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFile file;
    file.write(data, size);
    const AnsiText bytes(reinterpret_cast<const char*>(data), size);
    const AnsiText expected = expectedText(bytes);

    const quorvel::LoadResult result = quorvel::readTextFile(file.path());
    FUZZ_CHECK(result.ok());
    FUZZ_CHECK(result.text == expected);

    quorvel::testing::FakeControls controls;
    controls.setText(TextBox::Before, "what was there before");
    quorvel::loadTextFile(file.path(), controls);
    FUZZ_CHECK(controls.messages.empty());
    FUZZ_CHECK(controls.text(TextBox::Before) == expected);
    return 0;
}
