// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace quorvel {

// The open and save dialogs of a working window, behind one small interface
// so that tests can answer them.
class FileDialog
{
  public:
    enum class Purpose
    {
        Open,
        Save,
    };

    virtual ~FileDialog() = default;

    // Shows the dialog modally over parent, with heldName (the name chosen
    // last in this window, or empty) preselected, or else in the user's
    // documents folder. Returns the chosen path, or nothing when the user
    // cancelled.
    virtual std::optional<QString> choose(Purpose purpose, QWidget* parent,
                                          const QString& heldName) = 0;
};

// Qt's own file dialog, offering text files. Qt's dialog stores the folders
// it visited in the user's Qt settings when it closes, and the desktop's
// dialogs add the chosen files to recently used lists; the program keeps no
// state, so neither is let through: from the moment this object is made, Qt's
// user settings can't be written anywhere, and the desktop's dialog is not
// used. One object serves the whole program.
class QtFileDialog : public FileDialog
{
  public:
    QtFileDialog();

    std::optional<QString> choose(Purpose purpose, QWidget* parent,
                                  const QString& heldName) override;
};

// The folder a dialog opens in when no file is held: the user's documents
// folder, or the home folder when there is none.
QString dialogStartFolder();

// The dialogs the program shows (system_file_dialog_unix.cpp,
// system_file_dialog_win.cpp): on Windows the system's own Open and Save As
// dialogs, elsewhere Qt's dialog. One object serves the whole program.
std::unique_ptr<FileDialog> programFileDialog();

} // namespace quorvel
