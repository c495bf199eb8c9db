// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansi_text_box.h"
#include "working_window.h"

#include <QLineEdit>
#include <QTest>

// One window used over and over, as a user works through several files:
// each Browse, Run and Save shows and writes only its own text, whatever the
// window held before, and an edited text is run and saved as the box shows it.
namespace quorvel {
namespace {

using namespace testing;

class RepeatedRuns : public WorkingWindow
{
  protected:
    // Browse, Run and Save with key; checks what the boxes and the saved
    // file hold against the file's text.
    void cycle(QWidget* window, const std::filesystem::path& file, const char* key)
    {
        browse(window, file);
        child<QLineEdit>(window, "txtPassword")->clear();
        typePassword(window, key);
        run(window);
        const auto saved = dir.path() / "saved.txt";
        saveTo(window, saved);
        runPostedEvents(); // what the old texts held is freed by now
        const AnsiText text = loaded(readBytes(file));
        const auto k = static_cast<unsigned char>(std::stoi(key));
        EXPECT_EQ(before(window), text) << file;
        EXPECT_EQ(after(window), xored(text, k)) << file;
        EXPECT_EQ(readBytes(saved), xored(text, k) + "\r\n") << file;
    }
};

TEST_F(RepeatedRuns, EachCycleShowsAndSavesOnlyItsOwnText)
{
    const auto large = dir.write("large.txt", sampleText(2'000'000, SampleKind::Lines));
    const auto small = dir.write("small.txt", "a short note");
    const auto middle = dir.write("middle.txt", sampleText(700'000, SampleKind::OneLine));
    QWidget* window = open("Form2");
    const char* keys[] = {"17", "250", "3", "17", "250", "3"};
    const std::filesystem::path* files[] = {&large, &large, &small, &large, &middle, &small};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        cycle(window, *files[i], keys[i]);
}

TEST_F(RepeatedRuns, AnEditedTextIsRunAndSavedAsTheBoxShowsIt)
{
    const AnsiText text = sampleText(300'000, SampleKind::Lines);
    const auto file = dir.write("notes.txt", text);
    QWidget* window = open("Form3");
    browse(window, file);

    // Into the middle of the first line, over one character, and at the end.
    auto* box = child<AnsiTextBox>(window, "txtBEfore");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClicks(box, "XY");
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, "!");
    AnsiText edited = loaded(text);
    edited.replace(2, 1, "XY");
    edited += "!";
    ASSERT_EQ(before(window), edited);

    typePassword(window, "99");
    run(window);
    const auto saved = dir.path() / "saved.txt";
    saveTo(window, saved);
    EXPECT_EQ(after(window), xored(edited, 99));
    EXPECT_EQ(readBytes(saved), xored(edited, 99) + "\r\n");
}

} // namespace
} // namespace quorvel
