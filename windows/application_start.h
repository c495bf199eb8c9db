// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <memory>

namespace quorvel {

// Makes the program's QApplication, which starts no D-Bus session bus of its
// own (session_bus.h). When no window system can be reached
// (no display, or one that refuses the connection), Qt would print its own
// messages and abort; this prints one plain line saying so and ends the
// program with exit status 1 instead. Qt's other start-up messages are
// printed as usual.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

} // namespace quorvel
