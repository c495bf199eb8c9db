// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "message_box_answerer.h"
#include "program_windows.h"
#include "scripted_file_dialog.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Lets test failures print Qt strings readably.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

namespace quorvel::testing {

// The buttons and labels of window whose caption is wider or taller than the
// room it has, by object name.
QStringList captionsThatDoNotFit(QWidget* window);

} // namespace quorvel::testing
