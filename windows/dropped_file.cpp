// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dropped_file.h"

#include <QMimeData>
#include <QUrl>

namespace quorvel {

std::optional<QString> droppedLocalFile(const QMimeData* data)
{
    // Null is tested first, because hasUrls() can't be called without data.
    if (data == nullptr || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    // The size is tested first, so front() is never called on an empty list.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace quorvel
