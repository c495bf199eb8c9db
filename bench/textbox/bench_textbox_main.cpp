// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box alone, shown offscreen at the program's size: every move of
// the caret and a typed key on texts of 10, 100 and 256 MiB and 1 GiB (left
// out on a machine without the memory for it), each timed from
// the input to the end of its repaint, the first time on a fresh text and
// repeated, against 5 ms; the memory the box holds for a large text, against
// about twice the text; and, for information, what putting a text in costs.
// Ends with a table of every figure against its target and exits with 1 when
// any missed.

#include "bench_case.h"
#include "memory_cases.h"
#include "move_cases.h"
#include "sample_files.h"
#include "set_text_cases.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace quorvel::bench;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // Lines of 60 to 78 characters before their CR LF.
    SampleFiles samples(quorvel::testing::TextShape{60, 78, 0x2545f4914f6cdd1dull});
    registerMoveCases(samples);
    registerMemoryCases(samples);
    registerSetTextCases(samples);
    return runCases("Quorvel text box", argc, argv);
}
