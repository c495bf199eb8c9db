#pragma once

#include "navigation.h"
#include "paint_wait.h"
#include "scripted_file_dialog.h"

#include <QPointer>
#include <filesystem>
#include <memory>

class QPushButton;

namespace quorvel {
class AnsiTextBox;
}

namespace quorvel::bench {

// One working window, opened as the program opens it and shown offscreen,
// driven by clicks and key presses as a user drives it. Each step returns
// once its result is on screen (Browse, Run) or on disk (Save).
class WindowSession
{
  public:
    explicit WindowSession(CipherWindowKind kind);
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;
    ~WindowSession();

    // Clicks Browse, the dialog answers file; returns once txtBEfore painted.
    void browse(const std::filesystem::path& file);
    // Types keys into txtPassword.
    void typePassword(const QString& keys);
    // Clicks the run button; returns once txtAfter painted.
    void run();
    // Clicks the save button, the dialog answers file; returns once the
    // button's handler is done, which is when the file is complete.
    void save(const std::filesystem::path& file);

    bool runEnabled() const;
    AnsiTextBox& before() const { return *before_; }
    AnsiTextBox& after() const { return *after_; }

    // Gives txtBEfore the focus and puts its caret at position, then lets
    // the box repaint.
    void placeCaretInBefore(std::size_t position);
    // Presses and releases key in txtBEfore; returns once the box painted.
    void typeInBefore(char key);

  private:
    QPushButton& button(const char* name) const;
    testing::ScriptedFileDialog dialog_;
    WindowServices services_{dialog_};
    QPointer<QWidget> window_;
    AnsiTextBox* before_ = nullptr;
    AnsiTextBox* after_ = nullptr;
    std::unique_ptr<PaintCounter> beforePaints_;
    std::unique_ptr<PaintCounter> afterPaints_;
};

} // namespace quorvel::bench
