// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace quorvel {

// The lit match, with its 16 x 16 and 32 x 32 pictures.
QIcon programIcon();

} // namespace quorvel
