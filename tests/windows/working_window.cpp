// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "working_window.h"

#include "ansi_text_box.h"
#include "file_path.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quorvel::testing {

// Turns a user's actions into clicks and key presses on widgets found by object name, and reads
// the boxes back. SetUp shows the main window, open goes from there to a working window, and
// TearDown closes them all. loaded and xored compute the expected bytes separately from the
// windows.
void WorkingWindow::SetUp()
{
    showMainWindow(services);
}

void WorkingWindow::TearDown()
{
    closeAllWindows();
}

QWidget* WorkingWindow::open(const QString& name)
{
    // Any name other than Form1 and Form2 presses Command1.
    if (name != "Form1")
        click(visibleWindow("Form1"), name == "Form2" ? "Command2" : "Command1");
    QWidget* window = visibleWindow(name);
    if (window == nullptr)
        ADD_FAILURE() << "no window " << name.toStdString();
    return window;
}

QString WorkingWindow::toQString(const std::filesystem::path& file)
{
    return qStringFromPath(file).value();
}

void WorkingWindow::browse(QWidget* window, const std::filesystem::path& file)
{
    // The answer is set before the click, because the dialog asks for it while the click is
    // handled.
    dialog.answer(file);
    click(window, "Command2");
}

void WorkingWindow::typePassword(QWidget* window, const QString& keys)
{
    QTest::keyClicks(child<QLineEdit>(window, "txtPassword"), keys);
}

void WorkingWindow::run(QWidget* window)
{
    click(window, "cmdEncrypt");
}

void WorkingWindow::saveTo(QWidget* window, const std::filesystem::path& file)
{
    dialog.answer(file);
    click(window, "Command3");
}

void WorkingWindow::back(QWidget* window)
{
    click(window, "Command1");
}

std::string_view WorkingWindow::before(QWidget* window) const
{
    return child<AnsiTextBox>(window, "txtBEfore")->text();
}

std::string_view WorkingWindow::after(QWidget* window) const
{
    return child<AnsiTextBox>(window, "txtAfter")->text();
}

bool WorkingWindow::runEnabled(QWidget* window) const
{
    return child<QPushButton>(window, "cmdEncrypt")->isEnabled();
}

AnsiText loaded(const AnsiText& fileBytes)
{
    // Only a full CR LF counts as an ending: "a\n" becomes "a\n\r\n", while an empty file stays
    // empty.
    if (fileBytes.empty() || fileBytes.ends_with("\r\n"))
        return fileBytes;
    return fileBytes + "\r\n";
}

AnsiText xored(const AnsiText& text, unsigned char key)
{
    AnsiText result = text;
    for (char& c : result)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
    return result;
}

} // namespace quorvel::testing
