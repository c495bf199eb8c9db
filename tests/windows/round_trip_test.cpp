// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_steps.h"
#include "working_window.h"

// What comes back when a file is encrypted, saved, decrypted and saved again
// through the windows and Qt's own dialogs, byte for byte: the text, the CR
// LF that loading added, the two bytes that the decryption made of the CR
// LF that saving added (13 and 10, each combined with the key), and the CR
// LF of the second save. The README says the same.
namespace quorvel {
namespace {

using namespace testing;

struct RoundTrip
{
    const char* name;
    AnsiText file;
    AnsiText comesBack;
};

void PrintTo(const RoundTrip& trip, std::ostream* out)
{
    *out << trip.name;
}

class EncryptThenDecrypt : public RealDialogWindow, public ::testing::WithParamInterface<RoundTrip>
{
  protected:
    void chooseIn(QWidget* window, const char* button, const std::filesystem::path& file)
    {
        DialogSteps user({DialogSteps::choose(toQString(file))});
        click(window, button);
        ASSERT_EQ(user.done(), 1u) << button;
    }
};

TEST_P(EncryptThenDecrypt, GivesTheTextBackWithTheLineEndsAddedOnTheWay)
{
    const RoundTrip& trip = GetParam();
    const auto plain = dir.write("diary.txt", trip.file);
    const auto sealed = dir.path() / "sealed.txt";
    const auto opened = dir.path() / "opened.txt";

    QWidget* encrypt = open("Form2");
    chooseIn(encrypt, "Command2", plain);
    typePassword(encrypt, "42");
    click(encrypt, "cmdEncrypt");
    chooseIn(encrypt, "Command3", sealed);
    click(encrypt, "Command1");

    QWidget* decrypt = open("Form3");
    chooseIn(decrypt, "Command2", sealed);
    typePassword(decrypt, "42");
    click(decrypt, "cmdEncrypt");
    chooseIn(decrypt, "Command3", opened);

    EXPECT_EQ(readBytes(opened), trip.comesBack);
}

// 13 XOR 42 is 39 ('), 10 XOR 42 is 32 (a blank).
INSTANTIATE_TEST_SUITE_P(
    Files, EncryptThenDecrypt,
    ::testing::Values(RoundTrip{"no_final_line_end", "Dear diary", "Dear diary\r\n' \r\n"},
                      RoundTrip{"final_crlf", "Dear diary\r\n", "Dear diary\r\n' \r\n"},
                      RoundTrip{"two_lines", "Dear\r\ndiary", "Dear\r\ndiary\r\n' \r\n"},
                      RoundTrip{"empty", "", "' \r\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace quorvel
