#include "file_dialog.h"

#include "user_registry_shield.h"

#include <QFileDialog>
#include <QSettings>
#include <QStringList>

namespace quorvel {

QtFileDialog::QtFileDialog() = default;

QtFileDialog::~QtFileDialog() = default;

void QtFileDialog::keepSettingsPrivate()
{
    // Made when the first dialog opens, so a run that opens none leaves no
    // folder behind even when it does not end normally.
    if (settingsFolder_)
        return;
    settingsFolder_ = std::make_unique<QTemporaryDir>();
    if (settingsFolder_->isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_->path());
    }
}

std::optional<QString> QtFileDialog::choose(Purpose purpose, QWidget* parent,
                                            const QString& heldName)
{
    keepSettingsPrivate();
    const bool opening = purpose == Purpose::Open;
    // Outlives the dialog, which stores its state when it is destroyed.
    const UserRegistryShield shield;
    QFileDialog dialog(parent, opening ? QStringLiteral("Open") : QStringLiteral("Save As"));
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setNameFilter(QStringLiteral("Text files (*.txt)"));
    dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!heldName.isEmpty())
        dialog.selectFile(heldName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return std::nullopt;
    return chosen.front();
}

} // namespace quorvel
