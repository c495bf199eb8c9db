// The text box alone, shown offscreen at the program's size: every move of
// the caret and a typed key on texts of 10, 100 and 256 MiB, each timed from
// the input to the end of its repaint, the first time on a fresh text and
// repeated, against 5 ms; the memory the box holds for a large text, against
// about twice the text; and, for information, what putting a text in costs.
// Ends with a table of every figure against its target and exits with 1 when
// any missed. --no-memory leaves out the memory rows.

#include "benchmark_arguments.h"
#include "case_results.h"
#include "memory_cases.h"
#include "move_cases.h"
#include "sample_files.h"
#include "set_text_cases.h"
#include "target_table.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace quorvel::bench;
    TargetTable table("Quorvel text box");
    BenchmarkArguments arguments(argc, argv);
    const bool measureMemory = !arguments.take("--no-memory");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(arguments.count(), arguments.values());
    benchmark::Initialize(&arguments.count(), arguments.values());
    if (benchmark::ReportUnrecognizedArguments(arguments.count(), arguments.values()))
        return 2;

    // Lines of 60 to 78 characters before their CR LF.
    SampleFiles samples(quorvel::testing::TextShape{60, 78, 0x2545f4914f6cdd1dull});
    MoveResults moves;
    CaseResults setTexts;
    registerMoveCases(samples, moves);
    registerSetTextCases(samples, setTexts);
    benchmark::RunSpecifiedBenchmarks();

    table.add(moves.rows());
    if (measureMemory)
        table.add(memoryRows(samples));
    table.add(setTexts.rows());
    const bool allMet = table.print(std::cout);
    benchmark::Shutdown();
    return allMet ? 0 : 1;
}
