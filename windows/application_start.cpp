// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_start.h"

#include "session_bus.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quorvel {
namespace {

// What Qt said while the application was being made, to be passed on once
// it is known that it did not fail. The context's strings are Qt's static
// texts, so keeping the pointers is safe.
struct HeldMessage
{
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The only fatal message of Qt's start-up: no platform plugin could
        // reach its window system.
        std::fputs("quorvel: no graphical desktop could be reached; Quorvel needs one to show "
                   "its windows\n",
                   stderr);
        std::_Exit(1);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    keepFromLaunchingASessionBus();
    const QtMessageHandler previous = qInstallMessageHandler(holdStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        previous(held.type, context, held.text);
    }
    heldMessages.clear();
    return application;
}

} // namespace quorvel
