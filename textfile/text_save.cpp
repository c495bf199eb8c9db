#include "text_save.h"

#include "file_message.h"

#include <QFile>
#include <QSaveFile>
#include <system_error>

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

} // namespace

std::optional<std::string> writeTextFile(const std::filesystem::path& file, const AnsiText& text)
{
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return fileMessage(kVerb, file, "it is a folder, not a file");
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, error))
        return fileMessage(kVerb, file, "its folder does not exist");

    QSaveFile out(QFile::decodeName(QByteArray::fromStdString(file.native())));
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
