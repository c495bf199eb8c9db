// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_path.h"

#include <QFile>

namespace quorvel {

// Windows names files in UTF-16, as QString holds them, so both ways are
// exact there. Elsewhere a name is bytes, which Qt reads in the system's
// encoding.
#ifdef _WIN32

std::filesystem::path pathFromQString(const QString& name)
{
    return std::filesystem::path(name.toStdWString());
}

std::optional<QString> qStringFromPath(const std::filesystem::path& path)
{
    return QString::fromStdWString(path.native());
}

std::filesystem::path savedName(const std::filesystem::path& file)
{
    std::wstring name = file.filename().native();
    const std::size_t kept = name.find_last_not_of(L" .");
    if (kept == std::wstring::npos || kept + 1 == name.size())
        return file;
    name.resize(kept + 1);
    return file.parent_path() / name;
}

#else

std::filesystem::path pathFromQString(const QString& name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

std::optional<QString> qStringFromPath(const std::filesystem::path& path)
{
    const QByteArray bytes = QByteArray::fromStdString(path.native());
    QString name = QFile::decodeName(bytes);
    // Decoding replaces the bytes it can't read; encoding back tells.
    if (QFile::encodeName(name) != bytes)
        return std::nullopt;
    return name;
}

std::filesystem::path savedName(const std::filesystem::path& file)
{
    return file;
}

#endif

} // namespace quorvel
