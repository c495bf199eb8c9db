// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "step_bench.h"

#include "ansi_text_box.h"
#include "bench_case.h"
#include "iteration_times.h"
#include "plain_file_io.h"
#include "process_io.h"
#include "window_names.h"
#include "window_session.h"
#include "xor_copy.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quorvel::bench {
namespace {

enum class Step
{
    Browse,
    Run,
    RunToSameOutput,
    RunAfterEdit,
    BrowseAfterLargeText,
    Save,
};

const char* stepName(Step step)
{
    switch (step) {
    case Step::Browse:
        return "browse";
    case Step::Run:
        return "run";
    case Step::RunToSameOutput:
        return "run to the output txtAfter holds";
    case Step::RunAfterEdit:
        return "run after an edit of txtBEfore, beside the same text unedited";
    case Step::BrowseAfterLargeText:
        return "browse until shown, after a text of 100 MB, beside after one of 1 kB";
    case Step::Save:
        break;
    }
    return "save";
}

// Two passwords, so that each run's output differs from the one before it,
// as it does when a user runs a newly loaded text.
struct Password
{
    const char* typed;
    std::uint8_t key;
};
constexpr Password kPasswords[] = {{"170", 170}, {"85", 85}};

constexpr std::size_t kMiddleSize = 10'000'000;
constexpr std::size_t kLargeSize = 100'000'000;
// At 1 MB a step's own work is about a millisecond and the window's fixed
// costs (events, the repaint, the save's rename and sync) are most of what
// is measured, so that size is held to a time a user does not notice rather
// than to a ratio.
constexpr double kSmallFileLimitMs = 50;
// An edited text is read where its pieces lie: the run costs what it costs
// on the text unedited.
constexpr double kEditedRunLimit = 1.1;
// The text a load replaces is freed once the new one is shown, so that a
// small file shows as soon after a large text as after a small one.
constexpr double kAfterLargeTextLimit = 1.5;

void expectSize(const char* what, std::size_t actual, std::size_t expected)
{
    if (actual != expected)
        throw std::runtime_error(std::string(what) + " holds " + std::to_string(actual) +
                                 " bytes instead of " + std::to_string(expected));
}

// The size of the text a file of size bytes loads as.
std::size_t loadedSize(std::size_t size, testing::SampleKind breaks)
{
    return breaks == testing::SampleKind::Lines ? size : size + 2;
}

// Checks a few bytes of the run's output against its input.
void expectTransformed(const AnsiTextBox& before, const AnsiTextBox& after, std::uint8_t key)
{
    for (const std::size_t at : {std::size_t{0}, before.textSize() / 2, before.textSize() - 1}) {
        const AnsiText in = before.bytes(at, at + 1);
        const AnsiText out = after.bytes(at, at + 1);
        if (in.size() != 1 || out.size() != 1 ||
            static_cast<unsigned char>(out[0]) != (static_cast<unsigned char>(in[0]) ^ key))
            throw std::runtime_error("txtAfter is not txtBEfore run with the key at byte " +
                                     std::to_string(at));
    }
}

void removeFile(const std::filesystem::path& file)
{
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// What a file of size bytes counts as written: its pages.
std::uint64_t pageBytes(std::size_t size)
{
    constexpr std::uint64_t kPage = 4096;
    return (size + kPage - 1) / kPage * kPage;
}

struct StepCase
{
    Step step;
    CipherWindowKind kind;
    testing::SampleKind breaks;
    TextSize size;
    DialogUser user = DialogUser::Scripted;

    std::string name() const
    {
        return std::string(stepName(step)) +
               (user == DialogUser::AtQtDialog ? " through Qt's dialog, beside the scripted one"
                                               : "") +
               "/" + windowName(kind) + "/" + testing::sampleKindName(breaks) + "/" + size.name;
    }

    // A run at 100 MB takes about as long as the memory takes to read and
    // write it; the pair of windows is timed more often, so that other work
    // on the machine does not set the ratio.
    int iterations() const
    {
        return step == Step::RunAfterEdit ? 2 * size.iterations + 1 : size.iterations;
    }

    CaseTarget target() const
    {
        if (user == DialogUser::AtQtDialog || step == Step::RunToSameOutput)
            return CaseTarget::none();
        if (step == Step::RunAfterEdit)
            return CaseTarget::ratio(kEditedRunLimit);
        if (step == Step::BrowseAfterLargeText)
            return CaseTarget::ratio(kAfterLargeTextLimit);
        if (size.bytes < kMiddleSize)
            return CaseTarget::milliseconds(kSmallFileLimitMs);
        return CaseTarget::ratio(size.bytes < kLargeSize ? 1.5 : 1.2);
    }
};

// What a case measures with. A step through Qt's dialog has as its baseline
// the same step in a second window whose dialog is scripted; the others have
// plain file or memory work.
struct StepContext
{
    WindowSession& session;
    WindowSession* scripted;
    SampleFiles& samples;
    std::filesystem::path file;
    std::size_t expected;
    IterationTimes times = {};
    std::uint64_t writtenBesidesText = 0;
};

void measureBrowse(benchmark::State& state, StepContext& c)
{
    for (auto _ : state) {
        const std::uint64_t writtenBefore = bytesWrittenToFiles();
        c.times.addPair(
            state, [&] { c.session.browse(c.file); },
            [&] {
                if (c.scripted) {
                    c.scripted->browse(c.file);
                    return;
                }
                // A new buffer each time, on fresh pages (bench_windows_main.cpp).
                PlainBuffer read;
                readWholeFile(c.file, read);
                benchmark::DoNotOptimize(read.bytes.get());
            });
        c.writtenBesidesText += bytesWrittenToFiles() - writtenBefore;
        expectSize("txtBEfore", c.session.before().textSize(), c.expected);
    }
}

// A run disables the run button and only loading a file enables it again:
// each run is of a text just loaded, as a user's is. sameOutput runs with
// one password throughout, after a first run, so that each output equals
// what txtAfter already holds; otherwise the passwords take turns.
void measureRun(benchmark::State& state, StepContext& c, bool sameOutput)
{
    int turn = 0;
    if (sameOutput) {
        c.session.browse(c.file);
        c.session.typePassword(QString::fromLatin1(kPasswords[0].typed));
        c.session.run();
    }
    for (auto _ : state) {
        const Password& password = kPasswords[sameOutput ? 0 : turn++ % 2];
        c.session.browse(c.file);
        c.session.typePassword(QString::fromLatin1(password.typed));
        const std::string_view input = c.session.before().text();
        c.times.addPair(
            state, [&] { c.session.run(); },
            [&] {
                // A new buffer each time, on fresh pages (bench_windows_main.cpp).
                PlainBuffer copy;
                xorCopy(input, password.key, copy);
                benchmark::DoNotOptimize(copy.bytes.get());
            });
        expectSize("txtAfter", c.session.after().textSize(), c.expected);
        expectTransformed(c.session.before(), c.session.after(), password.key);
    }
}

// The same file loaded in two windows, one character typed into the middle
// of the first's txtBEfore: the edited window's run beside the other's.
void measureRunAfterEdit(benchmark::State& state, StepContext& c)
{
    WindowSession& edited = c.session;
    WindowSession& unedited = *c.scripted;
    int turn = 0;
    for (auto _ : state) {
        const Password& password = kPasswords[turn++ % 2];
        // The password is typed last in both, so that both runs start from it.
        edited.browse(c.file);
        unedited.browse(c.file);
        edited.editBefore();
        for (WindowSession* session : {&edited, &unedited})
            session->typePassword(QString::fromLatin1(password.typed));
        c.times.addPair(
            state, [&] { edited.run(); }, [&] { unedited.run(); });
        expectSize("the edited txtAfter", edited.after().textSize(), c.expected + 1);
        expectSize("txtAfter", unedited.after().textSize(), c.expected);
        expectTransformed(edited.before(), edited.after(), password.key);
    }
}

// A small file loaded over a text of 100 MB, timed until txtBEfore begins to
// paint it, beside the same file loaded over a text of 1 kB: both need a
// new buffer, and neither should wait for the old one to be freed.
void measureBrowseAfterLargeText(benchmark::State& state, StepContext& c)
{
    const std::filesystem::path& large = c.samples.file(kLargeSize, testing::SampleKind::Lines);
    const std::filesystem::path& tiny = c.samples.file(1000, testing::SampleKind::Lines);
    bool largeFirst = true;
    for (auto _ : state) {
        c.session.browse(large);
        c.scripted->browse(tiny);
        // Each window first in turn, so that both meet the same caches.
        double afterLarge = 0;
        double afterSame = 0;
        if (largeFirst) {
            afterLarge = c.session.browseUntilShown(c.file);
            afterSame = c.scripted->browseUntilShown(c.file);
        } else {
            afterSame = c.scripted->browseUntilShown(c.file);
            afterLarge = c.session.browseUntilShown(c.file);
        }
        largeFirst = !largeFirst;
        state.SetIterationTime(afterLarge);
        c.times.add(afterLarge, afterSame);
        expectSize("txtBEfore", c.session.before().textSize(), c.expected);
    }
}

void loadAndRun(WindowSession& session, const std::filesystem::path& file, std::size_t expected)
{
    session.browse(file);
    session.typePassword(QString::fromLatin1(kPasswords[0].typed));
    session.run();
    expectSize("txtAfter", session.after().textSize(), expected);
}

void measureSave(benchmark::State& state, StepContext& c)
{
    loadAndRun(c.session, c.file, c.expected);
    if (c.scripted)
        loadAndRun(*c.scripted, c.file, c.expected);
    const std::filesystem::path saved = c.samples.scratchPath("saved.txt");
    const std::filesystem::path plain = c.samples.scratchPath("plain.txt");
    for (auto _ : state) {
        removeFile(saved);
        removeFile(plain);
        const std::string_view output = c.session.after().text();
        const std::uint64_t writtenBefore = bytesWrittenToFiles();
        c.times.addPair(
            state, [&] { c.session.save(saved); },
            [&] {
                if (c.scripted)
                    c.scripted->save(plain);
                else
                    writeNewFile(plain, output, "\r\n");
            });
        // Each side wrote the text and its CR LF once.
        const std::uint64_t texts = 2 * pageBytes(c.expected + 2);
        const std::uint64_t written = bytesWrittenToFiles() - writtenBefore;
        c.writtenBesidesText += written > texts ? written - texts : 0;
        expectSize("the saved file", std::filesystem::file_size(saved), c.expected + 2);
    }
    removeFile(saved);
    removeFile(plain);
}

// For a step through Qt's dialog: what the dialog itself adds.
std::string dialogCost(const StepContext& c, benchmark::IterationCount iterations)
{
    return formatted("; the dialog itself %+.1f ms",
                     c.times.medianMs() - c.times.baselineMedianMs()) +
           formatted(" and %.0f bytes of files written a step besides the texts",
                     static_cast<double>(c.writtenBesidesText) / static_cast<double>(iterations));
}

void measureStep(benchmark::State& state, const StepCase& c, SampleFiles& samples)
{
    WindowSession session(c.kind, c.user);
    std::unique_ptr<WindowSession> scripted;
    if (c.user == DialogUser::AtQtDialog || c.step == Step::RunAfterEdit ||
        c.step == Step::BrowseAfterLargeText)
        scripted = std::make_unique<WindowSession>(c.kind);
    StepContext context{session, scripted.get(), samples, samples.file(c.size.bytes, c.breaks),
                        loadedSize(c.size.bytes, c.breaks)};
    switch (c.step) {
    case Step::Browse:
        measureBrowse(state, context);
        break;
    case Step::Run:
    case Step::RunToSameOutput:
        measureRun(state, context, c.step == Step::RunToSameOutput);
        break;
    case Step::RunAfterEdit:
        measureRunAfterEdit(state, context);
        break;
    case Step::BrowseAfterLargeText:
        measureBrowseAfterLargeText(state, context);
        break;
    case Step::Save:
        measureSave(state, context);
        break;
    }
    context.times.report(
        state, c.user == DialogUser::AtQtDialog ? dialogCost(context, state.iterations()) : "");
}

// Browse and Save of Form2 through Qt's own dialog, at the sizes from 10 MB.
std::vector<StepCase> qtDialogCases(std::span<const TextSize> sizes)
{
    std::vector<StepCase> cases;
    for (const Step step : {Step::Browse, Step::Save})
        for (const TextSize& size : sizes)
            if (size.bytes >= kMiddleSize)
                cases.push_back(StepCase{step, CipherWindowKind::Encrypt,
                                         testing::SampleKind::Lines, size, DialogUser::AtQtDialog});
    return cases;
}

} // namespace

void registerStepBenchmarks(SampleFiles& samples, std::span<const TextSize> sizes)
{
    std::vector<StepCase> cases;
    for (const Step step : {Step::Browse, Step::Run, Step::Save})
        for (const CipherWindowKind kind : {CipherWindowKind::Encrypt, CipherWindowKind::Decrypt})
            for (const testing::SampleKind breaks :
                 {testing::SampleKind::Lines, testing::SampleKind::OneLine})
                for (const TextSize& size : sizes)
                    cases.push_back(StepCase{step, kind, breaks, size});
    for (const CipherWindowKind kind : {CipherWindowKind::Encrypt, CipherWindowKind::Decrypt})
        cases.push_back(
            StepCase{Step::RunToSameOutput, kind, testing::SampleKind::Lines, sizes.back()});
    for (const CipherWindowKind kind : {CipherWindowKind::Encrypt, CipherWindowKind::Decrypt})
        for (const testing::SampleKind breaks :
             {testing::SampleKind::Lines, testing::SampleKind::OneLine})
            cases.push_back(StepCase{Step::RunAfterEdit, kind, breaks, sizes.back()});
    cases.push_back(StepCase{Step::BrowseAfterLargeText, CipherWindowKind::Encrypt,
                             testing::SampleKind::Lines, sizes.front()});
    const std::vector<StepCase> throughQtDialog = qtDialogCases(sizes);
    cases.insert(cases.end(), throughQtDialog.begin(), throughQtDialog.end());

    for (const StepCase& c : cases)
        addCase(c.name(), c.target(),
                [c, &samples](benchmark::State& state) { measureStep(state, c, samples); })
            ->UseManualTime()
            ->Iterations(c.iterations());
}

} // namespace quorvel::bench
