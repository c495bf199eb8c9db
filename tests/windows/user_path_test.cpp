// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansi_text_box.h"
#include "working_window.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <functional>

namespace quorvel {
namespace {

using namespace testing;

// Plays a user at the program's windows and checks the boxes, the saved bytes and the messages
// that result. UserPath takes each Journey through encryption in one window and decryption in the
// other, which gives the text back because the same XOR applied twice cancels itself. The other
// tests start from the same fixture and look at one behaviour at a time: the password box, the
// progress bar, edited boxes, file names, cancelled dialogs and refusals. Expected bytes are built
// with loaded and xored, so they do not depend on what the windows show.
struct Journey
{
    const char* name;
    const char* window; // where the file is encrypted; it is decrypted in the other
    AnsiText file;
    // Decimal digits as they are typed. The test also narrows them to an unsigned char, so a value
    // above 255 would wrap there (256 becomes 0) and no longer stand for the number typed.
    const char* password;
};

// GoogleTest finds this through the type's namespace and prints the case by name; otherwise it
// would dump the bytes of the struct.
void PrintTo(const Journey& j, std::ostream* out)
{
    *out << j.name;
}

class UserPath : public WorkingWindow, public ::testing::WithParamInterface<Journey>
{
};

TEST_P(UserPath, EncryptSaveThenDecryptInTheOtherWindowGivesTheTextBack)
{
    const Journey& j = GetParam();
    const auto key = static_cast<unsigned char>(std::stoi(j.password));
    const auto plain = dir.write("plain.txt", j.file);
    const auto secret = dir.path() / "secret.txt";
    const auto restored = dir.path() / "restored.txt";

    QWidget* first = open(j.window);
    browse(first, plain);
    EXPECT_EQ(child<QLineEdit>(first, "txtFileName")->text(), toQString(plain));
    EXPECT_EQ(before(first), loaded(j.file));
    typePassword(first, j.password);
    run(first);
    EXPECT_EQ(after(first), xored(loaded(j.file), key));
    EXPECT_FALSE(runEnabled(first));
    EXPECT_EQ(child<QProgressBar>(first, "ProgressBar1")->value(), 0);
    saveTo(first, secret);
    // The save adds a CR LF of its own, in clear, after the encrypted text. With key 0,
    // "unchanged" loads with one CR LF and is saved with two; the second window saves it with
    // three.
    const AnsiText encrypted = xored(loaded(j.file), key) + "\r\n";
    // Fatal on a mismatch, since the second half of the journey loads this very file.
    ASSERT_EQ(readBytes(secret), encrypted);

    back(first);
    // open presses a button on Form1, so back has to come first.
    QWidget* second = open(QString(j.window) == "Form2" ? "Form3" : "Form2");
    browse(second, secret);
    // The saved file ends in CR LF, so it loads unchanged.
    EXPECT_EQ(before(second), encrypted);
    typePassword(second, j.password);
    run(second);
    saveTo(second, restored);
    // The text comes back, followed by the closing CR LF of the encrypted
    // file as the cipher turned it, and the save's own CR LF.
    EXPECT_EQ(readBytes(restored), loaded(j.file) + xored("\r\n", key) + "\r\n");
}

// Stops at the first whole line that reaches 204,800 bytes, so the text ends in CR LF and loads
// unchanged. The line numbers make the lines differ, so that a lost or swapped part shows in the
// comparison.
const AnsiText k200KB = [] {
    AnsiText text;
    for (int line = 0; text.size() < 200 * 1024; ++line)
        text += "Line " + std::to_string(line) + " of a long letter to keep private.\r\n";
    return text;
}();

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, UserPath,
    ::testing::Values(Journey{"letter_in_form2", "Form2", "Dear friend,\r\nmeet me at noon.\r\n",
                              "77"},
                      Journey{"letter_in_form3", "Form3", "Dear friend,\nunix lines\n", "5"},
                      Journey{"all_bytes_in_form2", "Form2", allByteValues(), "200"},
                      Journey{"all_bytes_in_form3", "Form3", allByteValues(), "13"},
                      // Key 65 turns every "A" into code 0.
                      Journey{"code_zero", "Form2", "AAA BAA\r\nA", "65"},
                      Journey{"key_zero", "Form3", "unchanged", "0"},
                      Journey{"big_file_in_form2", "Form2", k200KB, "123"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(WorkingWindow, PasswordBoxKeepsDigitsAndEmptiesOnAnythingElse)
{
    QWidget* window = open("Form2");
    auto* password = child<QLineEdit>(window, "txtPassword");
    struct Step
    {
        const char* keys;
        const char* box; // what the box holds afterwards
    };
    // The box is not cleared between steps, so each expected text builds on the one before: "x"
    // empties "125", and the "4" that follows starts again from nothing. A leading zero stays, as
    // "09" shows.
    const Step steps[] = {{"1", "1"}, {"2", "12"}, {"5", "125"}, {"x", ""},  {"-", ""},
                          {"4", "4"}, {" ", ""},   {"0", "0"},   {"9", "09"}};
    for (const Step& step : steps) {
        QTest::keyClicks(password, step.keys);
        EXPECT_EQ(password->text(), step.box) << "after " << step.keys;
    }
    // One Backspace for each character of the "09" left by the last step.
    QTest::keyClick(password, Qt::Key_Backspace);
    QTest::keyClick(password, Qt::Key_Backspace);
    EXPECT_EQ(password->text(), "");
}

TEST_F(WorkingWindow, AltERunsTheCipherInTheEncryptWindow)
{
    QWidget* window = open("Form2");
    browse(window, dir.write("in.txt", "abc"));
    typePassword(window, "1");
    // A window's shortcuts answer only while it is active, so this comes before the key.
    activate(window);
    QTest::keyClick(window->windowHandle(), Qt::Key_E, Qt::AltModifier);
    // The run may start from a later event than the key press itself; qWaitFor keeps handling
    // events until the output appears or its time is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !after(window).empty(); }));
    EXPECT_EQ(after(window), xored("abc\r\n", 1));
}

TEST_F(WorkingWindow, TheProgressBarReachesTheEndOfTheTextThenReturnsToZero)
{
    QWidget* window = open("Form3");
    browse(window, dir.write("in.txt", AnsiText(3'000'000, 'x')));
    typePassword(window, "8");
    auto* bar = child<QProgressBar>(window, "ProgressBar1");
    std::vector<int> shown;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) { shown.push_back(value); });
    run(window);
    // The text has no CR LF at its end, so loading adds two bytes to the 3,000,000, and the bar
    // counts them as well.
    EXPECT_EQ(bar->maximum(), 3'000'002);
    // The next check indexes the last value but one, which needs two entries.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], 3'000'002);
    EXPECT_EQ(shown.back(), 0);
    // The closing 0 is left out of the range, because it is the one step down allowed.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end() - 1));
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the widget; true would swallow the paint and leave the bar
        // undrawn.
        return false;
    }

    int count = 0;
};

// The run holds the event loop, so the bar shows a long run on its way only
// by repainting itself as it moves: a run of 24 MiB moves it on screen
// several times before its end, on a machine of any speed.
TEST_F(WorkingWindow, ALongRunRepaintsTheProgressBarOnItsWay)
{
    QWidget* window = open("Form2");
    browse(window, dir.write("in.txt", AnsiText(24 << 20, 'x')));
    typePassword(window, "8");
    auto* bar = child<QProgressBar>(window, "ProgressBar1");
    PaintCounter paints(bar);
    std::vector<int> shown;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        // The start, the end and the return to 0 are left out, so just the values on the way
        // count. Each entry is the number of paints so far, not the bar's value.
        if (value != 0 && value != bar->maximum())
            shown.push_back(paints.count);
    });
    run(window);
    // Each value shown on the way was painted before the next one came.
    EXPECT_GE(shown.size(), 4u);
    // Covers the last value too, which has no successor to compare with: counts of 0, 1, 2, 3 need
    // a fourth paint after the last of them.
    EXPECT_GE(paints.count, static_cast<int>(shown.size()));
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GT(shown[i], shown[i - 1]) << "no repaint between values " << i - 1 << " and " << i;
}

TEST_F(WorkingWindow, RunAndSaveUseTheEditedBoxes)
{
    QWidget* window = open("Form3");
    browse(window, dir.write("in.txt", "abc"));
    auto* input = child<AnsiTextBox>(window, "txtBEfore");
    input->setFocus();
    // Ctrl+End puts the caret behind the CR LF that loading added, so "XY" lands on a line of its
    // own.
    QTest::keyClick(input, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(input, "XY");
    EXPECT_EQ(before(window), "abc\r\nXY");

    typePassword(window, "2");
    run(window);
    EXPECT_EQ(after(window), xored("abc\r\nXY", 2));

    auto* output = child<AnsiTextBox>(window, "txtAfter");
    output->setFocus();
    QTest::keyClick(output, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(output, "Z");
    saveTo(window, dir.path() / "out.txt");
    // The "Z" is typed after the run, so it is saved in clear ahead of the encrypted bytes.
    AnsiText expected = "Z";
    expected += xored("abc\r\nXY", 2);
    expected += "\r\n";
    EXPECT_EQ(readBytes(dir.path() / "out.txt"), expected);
}

TEST_F(WorkingWindow, APathTypedIntoTheFileNameBoxIsNeverUsed)
{
    const auto chosen = dir.write("chosen.txt", "chosen");
    // The file exists with a text of its own, so reading it would show in the output and writing
    // to it would change its bytes.
    const auto typed = dir.write("typed.txt", "typed");
    QWidget* window = open("Form2");
    browse(window, chosen);
    auto* fileName = child<QLineEdit>(window, "txtFileName");
    fileName->selectAll();
    QTest::keyClicks(fileName, toQString(typed));
    typePassword(window, "3");
    run(window);
    EXPECT_EQ(after(window), xored("chosen\r\n", 3));
    saveTo(window, dir.path() / "out.txt");
    EXPECT_EQ(readBytes(typed), "typed");
    EXPECT_EQ(readBytes(dir.path() / "out.txt"), xored("chosen\r\n", 3) + "\r\n");
}

TEST_F(WorkingWindow, CancelledDialogsChangeNothing)
{
    QWidget* window = open("Form3");
    browse(window, dir.write("in.txt", "kept"));
    typePassword(window, "9");
    run(window);
    // after returns a view, so the bytes are copied to have something to compare with once the
    // dialogs have been cancelled.
    const AnsiText output(after(window));
    // Listed before the clicks, so a file created by the cancelled save would show as a
    // difference.
    const auto entries = dir.entries();

    dialog.answer(std::nullopt);
    click(window, "Command2"); // Browse, cancelled
    dialog.answer(std::nullopt);
    click(window, "Command3"); // Save, cancelled

    EXPECT_EQ(child<QLineEdit>(window, "txtFileName")->text(), toQString(dir.path() / "in.txt"));
    EXPECT_EQ(before(window), "kept\r\n");
    EXPECT_EQ(after(window), output);
    EXPECT_FALSE(runEnabled(window)) << "a cancelled Browse does not enable the run";
    EXPECT_EQ(dir.entries(), entries);
}

TEST_F(WorkingWindow, TheDialogOffersTheNameChosenLast)
{
    QWidget* window = open("Form2");
    const auto first = dir.write("first.txt", "1");
    browse(window, first);
    saveTo(window, dir.path() / "second.txt");
    dialog.answer(std::nullopt);
    click(window, "Command2");
    // One entry for each dialog, in order: Browse with nothing chosen yet, Save offering the file
    // browsed, and the cancelled Browse offering the file saved.
    ASSERT_EQ(dialog.shown.size(), 3u);
    EXPECT_TRUE(dialog.shown[0].heldName.isEmpty());
    EXPECT_EQ(dialog.shown[1].purpose, FileDialog::Purpose::Save);
    EXPECT_EQ(dialog.shown[1].heldName, toQString(first));
    EXPECT_EQ(dialog.shown[2].purpose, FileDialog::Purpose::Open);
    EXPECT_EQ(dialog.shown[2].heldName, toQString(dir.path() / "second.txt"));
}

// Windows drops the blanks and dots that end a name everywhere else, so a
// save does too, and the next dialog offers the name saved; Linux keeps them.
TEST_F(WorkingWindow, ANameEndingInBlanksOrDotsIsSavedUnderTheNameTheSystemKeeps)
{
    QWidget* window = open("Form2");
    saveTo(window, dir.path() / "trail.txt ");
    saveTo(window, dir.path() / "notes.txt. .");
    dialog.answer(std::nullopt);
    click(window, "Command2");
    ASSERT_EQ(dialog.shown.size(), 3u);
#ifdef _WIN32
    // In name order, not in the order of saving. "notes.txt. ." is cut after its last character
    // that is neither a blank nor a dot, which leaves "notes.txt".
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"notes.txt", "trail.txt"}));
    EXPECT_EQ(dialog.shown[1].heldName, toQString(dir.path() / "trail.txt"));
    EXPECT_EQ(dialog.shown[2].heldName, toQString(dir.path() / "notes.txt"));
    EXPECT_EQ(readBytes(dir.path() / "trail.txt"), "\r\n");
#else
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"notes.txt. .", "trail.txt "}));
    EXPECT_EQ(dialog.shown[2].heldName, toQString(dir.path() / "notes.txt. ."));
#endif
}

TEST_F(WorkingWindow, SavingBeforeAnyRunWritesJustCrLf)
{
    QWidget* window = open("Form2");
    saveTo(window, dir.path() / "empty.txt");
    // The save adds its CR LF even to an empty box, whereas an empty file loads as empty.
    EXPECT_EQ(readBytes(dir.path() / "empty.txt"), "\r\n");
}

TEST_F(WorkingWindow, ASecondBrowseReplacesTheInputAndEnablesTheRunAgain)
{
    QWidget* window = open("Form2");
    browse(window, dir.write("one.txt", "one"));
    typePassword(window, "4");
    run(window);
    // If the run were still enabled here, the check after the second Browse would prove nothing.
    ASSERT_FALSE(runEnabled(window));
    browse(window, dir.write("two.txt", "two"));
    EXPECT_TRUE(runEnabled(window));
    EXPECT_EQ(before(window), "two\r\n");
    // The password is not typed again: the second Browse leaves it in its box.
    run(window);
    EXPECT_EQ(after(window), xored("two\r\n", 4));
}

TEST_F(WorkingWindow, MessagesSayWhatWentWrongInAPlainBox)
{
    // What a refusal must leave as it was, besides showing its message.
    enum class Keeps
    {
        OutputAndRun, // a refused password: txtAfter and the enabled run button
        EmptyInput,   // a refused load: txtBEfore emptied, the run button enabled
        Boxes,        // a refused save: both boxes as they were
    };
    struct Case
    {
        const char* name;
        // What the user does after the common set-up; it must bring up exactly one message.
        std::function<void(QWidget*)> act;
        const char* message;
        Keeps keeps;
    };
    // 256 is the first number over the limit, while 99999999999 does not even fit in 32 bits, so a
    // conversion that wrapped could let it through. The folder is named like a text file, so its
    // name alone does not give it away.
    const Case cases[] = {
        {"empty password", [&](QWidget* w) { run(w); }, "You must write a password.",
         Keeps::OutputAndRun},
        {"password emptied by a letter typed after digits",
         [&](QWidget* w) {
             typePassword(w, "12a");
             run(w);
         },
         "You must write a password.", Keeps::OutputAndRun},
        {"password above 255",
         [&](QWidget* w) {
             typePassword(w, "256");
             run(w);
         },
         "The password must be a number from 0 to 255.", Keeps::OutputAndRun},
        {"password beyond 32 bits",
         [&](QWidget* w) {
             typePassword(w, "99999999999");
             run(w);
         },
         "The password must be a number from 0 to 255.", Keeps::OutputAndRun},
        {"folder chosen to open",
         [&](QWidget* w) {
             std::filesystem::create_directories(dir.path() / "folder.txt");
             browse(w, dir.path() / "folder.txt");
         },
         "Cannot open folder.txt: it is a folder, not a file.", Keeps::EmptyInput},
        {"save into a missing folder",
         [&](QWidget* w) { saveTo(w, dir.path() / "no" / "out.txt"); },
         "Cannot save out.txt: its folder does not exist.", Keeps::Boxes},
    };
    for (const Case& c : cases) {
        // SetUp ran just once for the whole table, so each case opens its windows afresh and
        // inherits no text or button state.
        closeAllWindows();
        showMainWindow(services);
        QWidget* window = open("Form2");
        browse(window, dir.write("in.txt", "text"));
        typePassword(window, "");
        // A known text in the output box shows whether a refused action touched it.
        child<AnsiTextBox>(window, "txtAfter")->setText("earlier");
        // Must be in place before act, because the message comes up during it.
        MessageBoxAnswerer answerer;
        c.act(window);
        EXPECT_EQ(answerer.texts, QStringList{c.message}) << c.name;
        // The checks below index the first entry, so they need it to exist.
        ASSERT_EQ(answerer.icons.size(), 1u) << c.name;
        EXPECT_EQ(answerer.icons[0], QMessageBox::NoIcon) << c.name;
        EXPECT_EQ(answerer.buttonCounts[0], 1) << c.name;
        EXPECT_EQ(answerer.titles[0], "Quorvel 1.0") << c.name;
        if (c.keeps == Keeps::OutputAndRun) {
            EXPECT_EQ(after(window), "earlier") << c.name;
            EXPECT_TRUE(runEnabled(window)) << c.name;
        }
        if (c.keeps == Keeps::EmptyInput) {
            // The box held "text" and a CR LF before, so being empty shows that the refused load
            // cleared it.
            EXPECT_EQ(before(window), "") << c.name;
            EXPECT_TRUE(runEnabled(window)) << c.name;
        }
        if (c.keeps == Keeps::Boxes) {
            EXPECT_EQ(before(window), "text\r\n") << c.name;
            EXPECT_EQ(after(window), "earlier") << c.name;
        }
    }
}

} // namespace
} // namespace quorvel
