// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_session.h"

#include "ansi_text_box.h"
#include "file_path.h"
#include "program_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <stdexcept>
#include <string>

namespace quorvel::bench {
namespace {

template <typename T> T* namedChild(QWidget* window, const char* name)
{
    // Throws instead of returning null, so callers can use the result unchecked.
    auto* found = testing::child<T>(window, QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("the window has no ") + name);
    return found;
}

} // namespace

// The members are built in the order the class declares them: the dialogs first, then services_,
// which refers to one of them, then the window that uses services_. Reordering the declarations
// would hand the window a dialog that does not exist yet.
WindowSession::WindowSession(CipherWindowKind kind, DialogUser user)
    : qtDialog_(user == DialogUser::AtQtDialog ? std::make_unique<QtFileDialog>() : nullptr),
      qtDialogUser_(user == DialogUser::AtQtDialog
                        ? std::make_unique<testing::PromptFileDialogUser>()
                        : nullptr),
      services_{qtDialog_ ? static_cast<FileDialog&>(*qtDialog_) : scripted_},
      window_(showCipherWindow(kind, services_))
{
    // A constructor that throws never reaches the destructor, so the window has to be closed here.
    try {
        before_ = namedChild<AnsiTextBox>(window_, "txtBEfore");
        after_ = namedChild<AnsiTextBox>(window_, "txtAfter");
        beforePaints_ = std::make_unique<PaintCounter>(before_->viewport());
        afterPaints_ = std::make_unique<PaintCounter>(after_->viewport());
        if (!QTest::qWaitForWindowExposed(window_))
            throw std::runtime_error("the window was not shown");
    } catch (...) {
        window_->close();
        throw;
    }
    if (!window_->isActiveWindow()) {
        window_->activateWindow();
        // Without an active window the boxes still paint; only the caret would not show.
        (void)QTest::qWaitForWindowActive(window_);
    }
    testing::runPostedEvents();
}

WindowSession::~WindowSession()
{
    // The counters watch viewports that belong to the window, so they go before it closes.
    beforePaints_.reset();
    afterPaints_.reset();
    if (window_)
        window_->close(); // deletes itself on close
    // Runs what closing has posted while services_ and the dialogs still exist; they are destroyed
    // after this body.
    testing::runPostedEvents();
}

QPushButton& WindowSession::button(const char* name) const
{
    return *namedChild<QPushButton>(window_, name);
}

void WindowSession::answer(const std::filesystem::path& file)
{
    // Has to come before the click, because the dialog opens and is answered within it. A path
    // with no QString form throws at value().
    if (qtDialogUser_)
        qtDialogUser_->answer(qStringFromPath(file).value());
    else
        scripted_.answer(file);
}

void WindowSession::expectAnswered(int refusedBefore) const
{
    // The count is a running total, so only growth since the caller's snapshot means this path was
    // refused. With the scripted dialog there is nothing to check.
    if (qtDialogUser_ && qtDialogUser_->refused() > refusedBefore)
        throw std::runtime_error(
            "Qt's dialog did not take the path; it asked: " +
            qtDialogUser_->questions.join(QStringLiteral(" / ")).toStdString());
}

int WindowSession::refusals() const
{
    return qtDialogUser_ ? qtDialogUser_->refused() : 0;
}

void WindowSession::browse(const std::filesystem::path& file)
{
    answer(file);
    const int refused = refusals();
    // Counted before the click, so a paint during the handler is not missed. The refusal check
    // comes before the wait, since a refused path brings no new text to paint.
    const int seen = beforePaints_->count();
    QTest::mouseClick(&button("Command2"), Qt::LeftButton);
    expectAnswered(refused);
    beforePaints_->waitForPaintAfter(seen);
}

double WindowSession::browseUntilShown(const std::filesystem::path& file)
{
    // Taken before browse(), so the time of the first new paint can be asked for afterwards; time
    // spent returning from the wait is not included.
    const int seen = beforePaints_->count();
    const auto start = std::chrono::steady_clock::now();
    browse(file);
    return std::chrono::duration<double>(beforePaints_->paintAfter(seen) - start).count();
}

void WindowSession::editBefore()
{
    const std::size_t size = before_->textSize();
    before_->setFocus();
    before_->setCaretPosition(size / 2);
    // Lets the paints caused by the focus and caret settle before the count is taken, so the wait
    // below is for the typed character. A text of 1001 bytes gets it at position 500 and must then
    // hold 1002.
    testing::runPostedEvents();
    const int seen = beforePaints_->count();
    QTest::keyClick(before_, Qt::Key_X);
    beforePaints_->waitForPaintAfter(seen);
    if (before_->textSize() != size + 1)
        throw std::runtime_error("txtBEfore did not take the typed character");
}

void WindowSession::typePassword(const QString& keys)
{
    auto* password = namedChild<QLineEdit>(window_, "txtPassword");
    // The first key replaces the selection. Since the box is emptied when it holds anything but
    // digits, keys such as "12a" end in the exception below.
    password->selectAll();
    QTest::keyClicks(password, keys);
    testing::runPostedEvents();
    // A refused password would make the run wait on a message box.
    if (password->text() != keys)
        throw std::runtime_error("txtPassword did not take " + keys.toStdString());
}

void WindowSession::run()
{
    const int seen = afterPaints_->count();
    // The button must be enabled, as a disabled one ignores the click; a completed run disables
    // it.
    QTest::mouseClick(&button("cmdEncrypt"), Qt::LeftButton);
    afterPaints_->waitForPaintAfter(seen);
}

void WindowSession::save(const std::filesystem::path& file)
{
    answer(file);
    const int refused = refusals();
    QTest::mouseClick(&button("Command3"), Qt::LeftButton);
    expectAnswered(refused);
}

bool WindowSession::runEnabled() const
{
    return button("cmdEncrypt").isEnabled();
}

MovedBox WindowSession::moved(AnsiTextBox& box, std::function<void()> freshText) const
{
    // Any box other than txtBEfore is paired with the counter of txtAfter, so pass only before()
    // or after() of this session.
    return MovedBox{box, &box == before_ ? *beforePaints_ : *afterPaints_, std::move(freshText)};
}

} // namespace quorvel::bench
