// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cipher_window_differences.h"

#include <array>

namespace quorvel {

const CipherWindowDifferences& cipherWindowDifferences(CipherWindowKind kind)
{
    // What differs, property by property: the Encrypt window's, then the
    // Decrypt window's.
    static const std::array<CipherWindowDifferences, 2> windows = [] {
        std::array<CipherWindowDifferences, 2> made;
        auto& [encrypt, decrypt] = made;
        encrypt.objectName = QStringLiteral("Form2"), decrypt.objectName = QStringLiteral("Form3");
        // The Decrypt window writes the program's name in lower case: with
        // the title's clear background, a mark by which the two windows
        // tell apart.
        encrypt.caption = QStringLiteral("Quorvel 1.0"),
        decrypt.caption = QStringLiteral("quorvel 1.0");
        encrypt.title = QStringLiteral("Encrypt"), decrypt.title = QStringLiteral("Decrypt");
        encrypt.titleOpaque = true, decrypt.titleOpaque = false;
        encrypt.fileLabel = QStringLiteral("File to encrypt:");
        decrypt.fileLabel = QStringLiteral("File to decrypt:");
        encrypt.runCaption = QStringLiteral("&Encrypt"),
        decrypt.runCaption = QStringLiteral("&Decrypt");
        encrypt.saveCaption = QStringLiteral("&Save Encrypted file");
        decrypt.saveCaption = QStringLiteral("&Save Decrypted file");
        encrypt.afterMode = AnsiTextBox::LineMode::SingleLine;
        decrypt.afterMode = AnsiTextBox::LineMode::MultiLine;
        encrypt.tabOrder = {"Label1",      "Label2",       "txtFileName", "Picture2",
                            "Command2",    "Picture1",     "cmdEncrypt",  "Label3",
                            "txtPassword", "ProgressBar1", "Picture3",    "Command3",
                            "txtAfter",    "txtBEfore",    "Picture4",    "Command1"};
        decrypt.tabOrder = {"txtBEfore",   "txtAfter",    "Picture3",     "Command3",
                            "txtPassword", "Picture1",    "cmdEncrypt",   "Picture2",
                            "Command2",    "txtFileName", "ProgressBar1", "Label3",
                            "Label2",      "Label1",      "Picture4",     "Command1"};
        return made;
    }();
    return windows[kind == CipherWindowKind::Encrypt ? 0 : 1];
}

} // namespace quorvel
