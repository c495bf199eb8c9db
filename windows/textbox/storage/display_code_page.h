// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <string_view>

namespace quorvel {

// Every byte has its own character on screen: Windows-1252, with its five
// unassigned codes shown as the C1 control characters of the same number, and
// the C0 controls (except TAB) and DEL shown as their Unicode control pictures.
QChar displayCharFor(unsigned char byte);

// The byte a shown character stands for. Control pictures give their control
// bytes; raw TAB, CR and LF give themselves; any other character outside the
// table gives '?'.
unsigned char byteFor(QChar shown);

// The whole text as a single-line box shows it: one character per byte, CR and
// LF as their pictures.
QString singleLineDisplay(std::string_view bytes);

// The whole text as plain multi-line text: CR LF and lone LF become '\n', a lone
// CR shows as its picture, every other byte as in singleLineDisplay().
QString multiLineDisplay(std::string_view bytes);

// Bytes for shown text, one byte per character (a surrogate pair counts as one
// character and gives one '?').
AnsiText bytesFromDisplay(QStringView shown);

// Bytes for plain text with line breaks: "\r\n", lone "\n" and lone "\r" each
// become CR LF; everything else as in bytesFromDisplay().
AnsiText bytesFromMultiLineDisplay(QStringView shown);

} // namespace quorvel
