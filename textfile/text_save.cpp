#include "text_save.h"

#include "file_message.h"
#include "file_path.h"

#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

constexpr std::string_view kVerb = "Cannot save";

std::string qtReason(const QSaveFile& file)
{
    const QString reason = file.errorString();
    return reason.isEmpty() ? std::string("unknown error") : reason.toStdString();
}

bool writeAll(QSaveFile& out, const char* data, std::size_t size)
{
    while (size > 0) {
        const qint64 written = out.write(data, static_cast<qint64>(size));
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Why the file can't be replaced, as far as can be told before writing; the
// save itself reports anything else.
std::optional<std::string> refusal(const std::filesystem::path& file)
{
    struct stat info
    {
    };
    if (::stat(file.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return std::string("it is a folder, not a file");
        // A FIFO, socket or device would be replaced by a regular file.
        if (!S_ISREG(info.st_mode))
            return std::string("it is not a regular file");
        if (::access(file.c_str(), W_OK) != 0)
            return errnoReason(errno);
        return std::nullopt;
    }
    if (errno != ENOENT)
        return errnoReason(errno);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return std::string("its folder does not exist");
        return errnoReason(errno);
    }
    if (!S_ISDIR(info.st_mode))
        return std::string("its folder does not exist");
    return std::nullopt;
}

} // namespace

std::optional<std::string> writeTextFile(const std::filesystem::path& file, const AnsiText& text)
{
    if (auto reason = refusal(file))
        return fileMessage(kVerb, file, *reason);

    const std::optional<QString> name = qStringFromPath(file);
    if (!name)
        return fileMessage(kVerb, file, "its name is not valid text in this system's encoding");
    QSaveFile out(*name);
    if (!out.open(QIODevice::WriteOnly))
        return fileMessage(kVerb, file, qtReason(out));
    if (!writeAll(out, text.data(), text.size()) || !writeAll(out, "\r\n", 2)) {
        std::string reason = qtReason(out);
        out.cancelWriting();
        return fileMessage(kVerb, file, reason);
    }
    if (!out.commit())
        return fileMessage(kVerb, file, qtReason(out));
    return std::nullopt;
}

void saveTextFile(const std::filesystem::path& file, CipherControls& controls)
{
    if (auto message = writeTextFile(file, controls.text(TextBox::After)))
        controls.showMessage(*message);
}

} // namespace quorvel
