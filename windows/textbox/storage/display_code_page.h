// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace quorvel {

// A code page as the system converts it, one byte at a time.
struct CodePageConverter
{
    // Whether every character is one byte; in a double-byte code page such
    // as 932 (Japanese) one byte alone is not a character.
    bool singleByte = false;
    // The character one byte stands for; nothing for a byte the code page
    // leaves unassigned.
    std::function<std::optional<char16_t>(unsigned char)> character;
};

// The character each byte is shown as, for a code page, and the byte each
// shown character stands for. ASCII shows as itself, the C0 controls (except
// TAB) and DEL as their Unicode control pictures, every other byte as the code
// page's character. A byte the code page leaves unassigned, or gives a
// control, a private-use character or a character that an earlier byte
// already shows, is shown as the C1 control of its own number (0x80-0x9F) or
// as the private-use character U+F700 plus the byte, so that every byte keeps
// a character of its own. A code page that is not single-byte, or does not
// keep ASCII as it is, gives Windows-1252.
class CodePageTable
{
  public:
    explicit CodePageTable(const CodePageConverter& codePage);

    QChar shown(unsigned char byte) const { return QChar(shown_[byte]); }
    const std::array<char16_t, 256>& shownBytes() const { return shown_; }
    // Control pictures give their control bytes; raw TAB, CR and LF give
    // themselves; any other character outside the table gives '?'.
    unsigned char byteFor(QChar shown) const;

  private:
    std::array<char16_t, 256> shown_{};
    std::array<std::pair<char16_t, unsigned char>, 256> bytesByCharacter_{};
};

// The system's single-byte code page (display_code_page_unix.cpp,
// display_code_page_win.cpp): on Windows the ANSI code page; elsewhere none,
// which gives Windows-1252.
CodePageConverter systemCodePage();

// The system's code page as the boxes show it, made once, on first use.
const CodePageTable& displayCodePage();

// Every byte has its own character on screen, from displayCodePage().
QChar displayCharFor(unsigned char byte);

// The byte a shown character stands for, from displayCodePage().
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
