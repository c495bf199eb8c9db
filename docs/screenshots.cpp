// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders each window offscreen, as a user sees it in use, into PNG files
// for the README: quorvel_screenshots <folder>.

#include "navigation.h"
#include "program_look.h"
#include "program_windows.h"
#include "scripted_file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// Returns false when the PNG can't be written, for instance because the folder doesn't exist:
// save() creates no folders.
bool grab(QWidget* window, const QDir& folder, const QString& name)
{
    // Pending show, layout and paint events are handled first, so that the picture has the
    // window's current state.
    QCoreApplication::processEvents();
    return window->grab().save(folder.filePath(name));
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace quorvel::testing;
    // Qt picks its platform plugin while QApplication is constructed, so this has to come before
    // it. A value already set in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    // QApplication takes the Qt options it knows out of argc and argv, so the count is checked
    // only after it is constructed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    quorvel::applyProgramLook(application);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    QTemporaryDir scratch;
    const QString letter = scratch.filePath(QStringLiteral("letter.txt"));
    {
        // The inner scope closes the file, which flushes its buffer before a window reads the
        // letter.
        QFile out(letter);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write("Dear friend,\r\n\r\nthe key is under the blue flower pot.\r\n"
                  "Water the plants on Sunday.\r\n");
    }
    quorvel::testing::ScriptedFileDialog dialog;
    const quorvel::WindowServices services{dialog};

    // Since &= doesn't short-circuit, a failed picture leaves the later ones to be made and only
    // turns the exit code to 1.
    bool saved = true;
    quorvel::showMainWindow(services);
    saved &= grab(visibleWindow(QStringLiteral("Form1")), folder, QStringLiteral("form1.png"));

    // The letter is encrypted and saved in the Encrypt window, and the saved
    // file turned back into the letter in the Decrypt window, as a user does.
    const QString encrypted = scratch.filePath(QStringLiteral("letter-encrypted.txt"));
    // The order of the rows matters: the first writes the encrypted file that the second opens.
    const struct
    {
        const char* opener;
        const char* window;
        const QString& input;
        const char* file;
        const QString* saveTo;
    } working[] = {{"Command2", "Form2", letter, "form2.png", &encrypted},
                   {"Command1", "Form3", encrypted, "form3.png", nullptr}};
    for (const auto& w : working) {
        click(visibleWindow(QStringLiteral("Form1")), QString::fromLatin1(w.opener));
        QWidget* window = visibleWindow(QString::fromLatin1(w.window));
        dialog.answer(w.input);
        click(window, QStringLiteral("Command2"));
        // Both rounds need the same key, because XOR with it undoes itself: 'D' (68) ^ 42 = 110
        // ('n'), and 110 ^ 42 = 68.
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("txtPassword")),
                         QStringLiteral("42"));
        click(window, QStringLiteral("cmdEncrypt"));
        saved &= grab(window, folder, QString::fromLatin1(w.file));
        if (w.saveTo) {
            dialog.answer(*w.saveTo);
            click(window, QStringLiteral("Command3"));
            saved &= QFile::exists(*w.saveTo);
        }
        click(window, QStringLiteral("Command1"));
    }
    return saved ? 0 : 1;
}
