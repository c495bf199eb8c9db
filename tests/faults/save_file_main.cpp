// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_save.h"

#include <cstdio>
#include <string>

// The save alone, for the tests that watch it from outside (its system calls
// made to fail):
//
//   save_file FILE TEXT   saves TEXT to FILE as the save button does, then
//                         prints "saved", or the message the user would read,
//                         and exits with status 0, or 1 after a message
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: save_file FILE TEXT\n", stderr);
        return 2;
    }
    const std::optional<std::string> message = quorvel::writeTextFile(argv[1], argv[2]);
    std::puts(message ? message->c_str() : "saved");
    return message ? 1 : 0;
}
