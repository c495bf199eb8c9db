// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "accessible_roles.h"
#include "button_frame.h"
#include "navigation.h"
#include "program_icon.h"
#include "program_look.h"
#include "program_pictures.h"
#include "window_layouts.h"

#include <QLabel>
#include <QPixmap>

namespace quorvel {

MainWindow::MainWindow(const WindowServices& services, QWidget* parent)
    : QWidget(parent), services_(services)
{
    setObjectName(QStringLiteral("Form1"));
    applyWindowLook(*this);
    installAccessibleRoles();
    setWindowTitle(QStringLiteral("Quorvel 1.0"));
    setWindowIcon(programIcon());
    // False leaves the close button hint out of the flags, so the caption has no close box.
    setWindowFrame(*this, false);
    // The controls sit at fixed pixel rectangles with no layout manager to move them, so the
    // window must keep the size they were measured for.
    setFixedSize(mainWindowLayout.size());

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setGeometry(mainWindowLayout.rectOf("Image1"));
    banner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    banner->setLineWidth(2);
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setPixmap(programPixmap(Picture::Banner));
    banner->setAccessibleName(QStringLiteral("Quorvel"));

    auto* encryptFrame =
        new ButtonFrame(mainWindowLayout, QStringLiteral("Picture2"), QStringLiteral("Command2"),
                        QStringLiteral("&Encrypt File"), this);
    auto* decryptFrame =
        new ButtonFrame(mainWindowLayout, QStringLiteral("Picture1"), QStringLiteral("Command1"),
                        QStringLiteral("&Decrypt File"), this);

    // Without these calls the tab order would follow the order of creation, with Encrypt first.
    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(decryptFrame, decryptFrame->button());
    setTabOrder(decryptFrame->button(), encryptFrame);
    setTabOrder(encryptFrame, encryptFrame->button());
    // The window opens with the focus at the start of its tab order.
    decryptFrame->setFocus();

    connect(encryptFrame->button(), &QPushButton::clicked, this,
            [this] { openCipherWindow(CipherWindowKind::Encrypt); });
    connect(decryptFrame->button(), &QPushButton::clicked, this,
            [this] { openCipherWindow(CipherWindowKind::Decrypt); });
}

void MainWindow::openCipherWindow(CipherWindowKind kind)
{
    // The new window is shown before this one closes: were this the last visible window, closing
    // it would end the program. With WA_DeleteOnClose set, close() only schedules the deletion, so
    // the click handler that led here still returns into a live object.
    showCipherWindow(kind, services_);
    close();
}

} // namespace quorvel
