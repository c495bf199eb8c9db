// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialog.h"
#include "focus_return.h"
#include "user_registry_shield.h"

#include <QFileDialog>
#include <QSettings>
#include <QStringList>

namespace quorvel {

namespace {

// Qt's file dialog reads the user's Qt settings ("QtProject") when it opens
// and writes its history of folders there when it is destroyed, at the end
// of every Browse and every Save. The program keeps no state, so the user
// scope of Qt's settings is sent to a folder inside /dev/null, which can
// never exist: reading finds nothing, and the write fails before any file or
// folder is made, so nothing of a dialog reaches the disk at all, however
// the program ends.
void keepNoSettings()
{
#ifdef Q_OS_UNIX
    const QString nowhere = QStringLiteral("/dev/null/quorvel-keeps-no-settings");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
#endif
}

} // namespace

QtFileDialog::QtFileDialog()
{
    keepNoSettings();
}

std::optional<QString> QtFileDialog::choose(Purpose purpose, QWidget* parent,
                                            const QString& heldName)
{
    const bool opening = purpose == Purpose::Open;
    // Outlives the dialog, which stores its state when it is destroyed.
    const UserRegistryShield shield;
    // Outlives the dialog too: the window is active again once it is gone.
    const FocusReturn focusReturn(parent);
    QFileDialog dialog(parent, opening ? QStringLiteral("Open") : QStringLiteral("Save As"));
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setNameFilter(QStringLiteral("Text files (*.txt)"));
    dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!heldName.isEmpty())
        dialog.selectFile(heldName);
    else
        dialog.setDirectory(dialogStartFolder());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return std::nullopt;
    return chosen.front();
}

} // namespace quorvel
