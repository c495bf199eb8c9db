/*
 * Keeps one path, and choose returns it whatever the purpose, parent or held name, until
 * answerWith replaces it.
 */
#include "scripted_file_dialog.h"

#include <QFile>

namespace quorvel::bench {

void ScriptedFileDialog::answerWith(const std::filesystem::path& file)
{
    answer_ = QFile::decodeName(QByteArray::fromStdString(file.native()));
}

std::optional<QString> ScriptedFileDialog::choose(Purpose, QWidget*, const QString&)
{
    return answer_;
}

} // namespace quorvel::bench
