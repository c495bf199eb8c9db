/*
 * Supplies the fixed texts, title flag, line mode and tab order in which the Encrypt and Decrypt
 * windows differ, as one of two constant records that are built on first use and returned by
 * reference, valid until the program ends.
 */
#include "cipher_window_texts.h"

namespace quorvel {

const CipherWindowTexts& cipherWindowTexts(CipherWindowKind kind)
{
    // The values are matched to the members by position: two strings exchanged would still
    // compile, so keep the order of the struct in both records.
    static const CipherWindowTexts encrypt{
        QStringLiteral("Form2"),
        QStringLiteral("Quorvel 1.0"),
        QStringLiteral("Encrypt"),
        true,
        QStringLiteral("File to encrypt:"),
        QStringLiteral("&Encrypt"),
        QStringLiteral("&Save Encrypted file"),
        AnsiTextBox::LineMode::SingleLine,
        {"Label1", "Label2", "txtFileName", "Picture2", "Command2", "Picture1", "cmdEncrypt",
         "Label3", "txtPassword", "ProgressBar1", "Picture3", "Command3", "txtAfter", "txtBEfore",
         "Picture4", "Command1"},
    };
    static const CipherWindowTexts decrypt{
        QStringLiteral("Form3"),
        // The Decrypt window's caption begins in lower case; it always has.
        QStringLiteral("quorvel 1.0"),
        QStringLiteral("Decrypt"),
        false,
        QStringLiteral("File to decrypt:"),
        QStringLiteral("&Decrypt"),
        QStringLiteral("&Save Decrypted file"),
        AnsiTextBox::LineMode::MultiLine,
        {"txtBEfore", "txtAfter", "Picture3", "Command3", "txtPassword", "Picture1", "cmdEncrypt",
         "Picture2", "Command2", "txtFileName", "ProgressBar1", "Label3", "Label2", "Label1",
         "Picture4", "Command1"},
    };
    // Every kind other than Encrypt gets the Decrypt record.
    return kind == CipherWindowKind::Encrypt ? encrypt : decrypt;
}

} // namespace quorvel
