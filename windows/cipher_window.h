// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "navigation.h"
#include "window_services.h"

#include <QString>
#include <QWidget>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quorvel {

class AnsiTextBox;
class WindowControls;

// Form2 (Encrypt) and Form3 (Decrypt): pick a file, see its text, type a
// numeric password, run the cipher, see the result and save it.
class CipherWindow : public QWidget
{
    Q_OBJECT

  public:
    CipherWindow(CipherWindowKind kind, const WindowServices& services, QWidget* parent = nullptr);
    ~CipherWindow() override;

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void browse();
    void run();
    void save();
    void back();
    void load(const QString& path);

    WindowServices services_;
    // The name the file dialog holds: chosen last in either dialog.
    QString heldFileName_;
    QLineEdit* fileName_ = nullptr; // txtFileName
    std::unique_ptr<WindowControls> controls_;
};

} // namespace quorvel
