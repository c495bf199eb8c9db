// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_dialog.h"

#include <QDir>
#include <QStandardPaths>

namespace quorvel {

QString dialogStartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The location may be empty or name a folder that doesn't exist. Empty is tested by itself
    // because QDir takes an empty path as the current folder.
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

} // namespace quorvel
