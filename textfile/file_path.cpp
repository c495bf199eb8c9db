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

#endif

} // namespace quorvel
