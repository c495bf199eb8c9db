#include "window_session.h"

#include "ansi_text_box.h"
#include "program_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <string>

namespace quorvel::bench {
namespace {

template <typename T> T* namedChild(QWidget* window, const char* name)
{
    auto* found = testing::child<T>(window, QString::fromLatin1(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("the window has no ") + name);
    return found;
}

} // namespace

WindowSession::WindowSession(CipherWindowKind kind) : window_(showCipherWindow(kind, services_))
{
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
    beforePaints_.reset();
    afterPaints_.reset();
    if (window_)
        window_->close(); // deletes itself on close
    testing::runPostedEvents();
}

QPushButton& WindowSession::button(const char* name) const
{
    return *namedChild<QPushButton>(window_, name);
}

void WindowSession::browse(const std::filesystem::path& file)
{
    dialog_.answer(file);
    const int seen = beforePaints_->count();
    QTest::mouseClick(&button("Command2"), Qt::LeftButton);
    beforePaints_->waitForPaintAfter(seen);
}

void WindowSession::typePassword(const QString& keys)
{
    auto* password = namedChild<QLineEdit>(window_, "txtPassword");
    QTest::keyClicks(password, keys);
    testing::runPostedEvents();
    // A refused password would make the run wait on a message box.
    if (password->text() != keys)
        throw std::runtime_error("txtPassword did not take " + keys.toStdString());
}

void WindowSession::run()
{
    const int seen = afterPaints_->count();
    QTest::mouseClick(&button("cmdEncrypt"), Qt::LeftButton);
    afterPaints_->waitForPaintAfter(seen);
}

void WindowSession::save(const std::filesystem::path& file)
{
    dialog_.answer(file);
    QTest::mouseClick(&button("Command3"), Qt::LeftButton);
}

bool WindowSession::runEnabled() const
{
    return button("cmdEncrypt").isEnabled();
}

void WindowSession::placeCaretInBefore(std::size_t position)
{
    before_->setFocus(Qt::MouseFocusReason);
    const int seen = beforePaints_->count();
    before_->setCaretPosition(position);
    before_->viewport()->update();
    beforePaints_->waitForPaintAfter(seen);
    testing::runPostedEvents();
}

void WindowSession::typeInBefore(char key)
{
    const int seen = beforePaints_->count();
    QTest::keyClick(before_, key);
    beforePaints_->waitForPaintAfter(seen);
}

} // namespace quorvel::bench
