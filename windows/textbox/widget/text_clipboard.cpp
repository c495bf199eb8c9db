// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_clipboard.h"

#include "display_code_page.h"

#include <QMimeData>

namespace quorvel {

// Carries text between a box and the clipboard in two forms: the exact bytes under a private
// format, and the displayed text for other programs. Pasting looks for them in that order.
std::unique_ptr<QMimeData> mimeDataForBytes(const AnsiText& bytes, bool multiLine)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(ansiBytesMimeType), QByteArray::fromStdString(bytes));
    data->setText(multiLine ? multiLineDisplay(bytes) : singleLineDisplay(bytes));
    return data;
}

std::optional<AnsiText> bytesFromMimeData(const QMimeData& data, bool multiLine)
{
    const QString exact = QString::fromLatin1(ansiBytesMimeType);
    // Own data holds both forms, so the exact one must be tested first. An empty payload gives an
    // empty text, not nullopt.
    if (data.hasFormat(exact))
        return data.data(exact).toStdString();
    if (!data.hasText())
        return std::nullopt;
    const QString text = data.text();
    return multiLine ? bytesFromMultiLineDisplay(text) : bytesFromDisplay(text);
}

} // namespace quorvel
