// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text_box.h"
#include "navigation.h"

#include <QString>
#include <QStringList>

namespace quorvel {

// What tells the Encrypt window (Form2) and the Decrypt window (Form3) apart.
struct CipherWindowDifferences
{
    QString objectName;
    QString caption;
    QString title;            // Label1
    bool titleOpaque = false; // Label1 paints its background
    QString fileLabel;        // Label2
    QString runCaption;
    QString saveCaption;
    AnsiTextBox::LineMode afterMode = AnsiTextBox::LineMode::MultiLine;
    // The controls by object name, lowest tab index first.
    QStringList tabOrder;
};

const CipherWindowDifferences& cipherWindowDifferences(CipherWindowKind kind);

} // namespace quorvel
