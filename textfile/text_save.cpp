#include "text_save.h"

#include "file_message.h"
#include "file_path.h"
#include "save_refusal.h"

#include <QSaveFile>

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

std::optional<std::string> writeTextFile(const std::filesystem::path& file, const TextSpans& text)
{
    if (auto reason = saveRefusal(file))
        return fileMessage(kVerb, file, *reason);

    const std::optional<QString> name = qStringFromPath(file);
    if (!name)
        return fileMessage(kVerb, file, "its name is not valid text in this system's encoding");
    QSaveFile out(*name);
    if (!out.open(QIODevice::WriteOnly))
        return fileMessage(kVerb, file, qtReason(out));
    bool written = true;
    for (const std::string_view span : text)
        written = written && writeAll(out, span.data(), span.size());
    if (!written || !writeAll(out, "\r\n", 2)) {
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
    if (auto message = writeTextFile(file, controls.text(CipherBox::After)))
        controls.showMessage(*message);
}

} // namespace quorvel
